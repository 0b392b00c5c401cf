// The few controls that a toy shows, all of one family. Places are in units of a 540 by 960 canvas
// that fits any window, and keep to the edge that they are measured from.
//
//     AddIconButton(root, "reset").onClick.Bind(toy, &Toy::Reset);
//     toy.counter = AddCounter(root);
//     AddSlider(root, 0.8f, 2, 1).onChanged.Bind(toy, &Toy::Zoom);
#pragma once

#include "Art/Palette.h"
#include "Engine/ui/Ui.h"

namespace Art {

/// Where the middle of a control goes: an offset from one of the screen's `UiAnchor` points.
struct ControlSpot {
    Vec2 anchor;
    Vec2 offset;

    static constexpr ControlSpot Top(float x = 0) { return {UiAnchor::top, {x, -60}}; }
    static constexpr ControlSpot Bottom(float x = 0) { return {UiAnchor::bottom, {x, 72}}; }
    static constexpr ControlSpot BottomLeft() { return {UiAnchor::bottomLeft, {66, 72}}; }
    static constexpr ControlSpot BottomRight() { return {UiAnchor::bottomRight, {-66, 72}}; }
    /// One of `count` buttons side by side along the bottom.
    static constexpr ControlSpot InRow(int index, int count, float pitch = 84) {
        return Bottom((index - (count - 1) / 2.0f) * pitch);
    }
    constexpr ControlSpot Moved(Vec2 by) const { return {anchor, offset + by}; }
};

struct ButtonLook {
    Color face = Palette::white;
    Color icon = Palette::ink;
    /// Across, in canvas units; at least 48.
    float size = 64;
};

/// The sorting order of a toy's controls; the shell's canvases lie above it.
inline constexpr int controlsOrder = -10;

/// A white drawing from Art/icons, by the name of its file: "reset", "sound-on".
TexturePtr Icon(std::string_view name);

/// How far the controls of a toy reach in from the top and bottom edges of the screen, in canvas
/// units and with a finger's breadth of room; 0 where it has none.
struct ControlBands {
    float top = 0;
    float bottom = 0;
};
/// Of the controls on `owner`'s canvas, shown or hidden, that hang from the top or stand on the
/// bottom edge. It makes no canvas.
ControlBands BandsOf(const Object& owner);

/// The canvas that `owner`'s controls go on: the one that it is part of, else a child overlay that
/// is made on first use.
Object& ControlsOf(Object& owner);

/// Its object has the children "Face" and, below that, "Icon". It eases in whenever it is shown.
UiButton& AddIconButton(Object& owner, std::string_view icon,
                        ControlSpot spot = ControlSpot::Bottom(), const ButtonLook& look = {});
/// With a drawing of the toy's own; none gives a plain dab of colour.
UiButton& AddPictureButton(Object& owner, TexturePtr picture,
                           ControlSpot spot = ControlSpot::Bottom(), const ButtonLook& look = {});

/// Text on a pill that grows with it, and gives a little jump whenever it changes.
UiText& AddCounter(Object& owner, std::string text = "0", ControlSpot spot = ControlSpot::Top());
/// A small unit just after a counter's pill, "%" or "m", which keeps beside it as it grows.
UiText& AddUnit(UiText& counter, std::string unit);

UiSlider& AddSlider(Object& owner, float min, float max, float value,
                    ControlSpot spot = ControlSpot::Bottom(), Color accent = Palette::coral,
                    float length = 300, UiDirection direction = UiDirection::Right);

}  // namespace Art
