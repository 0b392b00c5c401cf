/*
 * Builds a toy's buttons, counters and sliders from plain images, and eases them with small
 * components that run late in each frame. Each control finds its canvas through `ControlsOf`,
 * takes its place from a `ControlSpot` and stacks its parts, later ones over earlier ones.
 * `BandsOf` reads those layouts back to tell how much of the screen they take, so it has to look
 * for the same canvas name that `ControlsOf` gives.
 */
#include "Art/Controls.h"

#include <fmt/core.h>

#include "Engine/scene/Time.h"

namespace Art {
namespace {

constexpr UiImage::Shadow liftedShadow{Palette::ink.WithAlpha(0.26f), {1, -4}, 9};

/// Moves `value` a frame's worth towards `target`, and lets it arrive so that drawing can rest.
float Approach(float value, float target, float rate) {
    if (std::abs(value - target) < 0.002f) return target;
    // The share covered depends on the time passed, not on the number of frames. At rate 20 and
    // 1/60 s it is 1 - exp(-1/3), about 0.28, so a fade from 0 goes to 0.28 and then 0.49.
    return Mix(value, target, 1 - std::exp(-rate * Time::RealDelta()));
}

/// Fades its object in whenever it is switched on.
class FadeIn : public UiGroup {
    void OnEnable() override { alpha = 0; }
    void OnLateFrame() override {
        // The exact comparison works because `Approach` returns the target itself at the end.
        if (alpha != 1) alpha = Approach(alpha, 1, 20);
    }
};

/// Keeps a pill as wide as its text, and swells it when the text changes.
class CounterPill : public Component {
public:
    static constexpr float height = 52;

    // Starts with the label's present text, so a new counter does not jump on its first frame.
    explicit CounterPill(Handle<UiText> label) : label(label), shown(label->text) {}

private:
    // `AddCounter` gives the pill no size. Set here at once, it does not have to grow from
    // nothing.
    void OnCreate() override { Owner().Get<UiRect>()->SetSize({WantedWidth(), height}); }

    void OnLateFrame() override {
        if (shown != label->text) {
            shown = label->text;
            swell = 1.1f;
        }
        swell = Approach(swell, 1, 12);
        UiRect& frame = *Owner().SetLocalScale(swell).Get<UiRect>();
        frame.SetSize({Approach(frame.Size().x, WantedWidth(), 30), height});
    }

    /// In steps, so that a running number does not make it tremble.
    float WantedWidth() const {
        // Text over 32 and up to 48 units wide gives 40 + 3 * 16 = 88. Up to 32 it gives 72 at
        // most, which the minimum raises to 84.
        return std::max(84.0f, 40 + 16 * std::ceil(label->PreferredSize().x / 16));
    }

    Handle<UiText> label;
    std::string shown;
    float swell = 1;
};

/// Swells a slider's knob under the finger.
class KnobSwell : public Component {
    void OnLateFrame() override {
        // The slider sits on the track, above the knob in the tree. Reading x alone is enough, as
        // the scale is set evenly.
        const float wanted = Owner().GetInParents<UiSlider>()->IsHeld() ? 1.2f : 1;
        Owner().SetLocalScale(Approach(Owner().LocalScale().x, wanted, 22));
    }
};

UiLayout LayoutAt(ControlSpot spot, Vec2 size) {
    return UiLayout::At(spot.anchor, spot.offset, size);
}

/// A disc or pill that stands on the table: its darker side shows under its top, which is returned.
UiImage& AddRaised(Object& parent, std::string name, Color color) {
    UiLayout side = UiLayout::Fill();
    side.position.y = -2.5f;
    // The shade takes the colour's own alpha, so a translucent face gets an equally translucent
    // side.
    const Color shade = Mix(color, Color::Hex(0x6B5A4A, color.a), 0.22f);
    Ui::AddDisc(parent, "Side", side, shade).shadow = liftedShadow;
    return Ui::AddDisc(parent, std::move(name), UiLayout::Fill(), color);
}

}  // namespace

TexturePtr Icon(std::string_view name) {
    return Texture::Load(fmt::format("/Art/icons/{}.svg", name));
}

ControlBands BandsOf(const Object& owner) {
    constexpr float room = 14;
    ControlBands bands;
    for (const Handle<Object>& canvas : owner.Children()) {
        if (canvas->name != "Controls" || !canvas->Get<Canvas>()) continue;
        for (const Handle<Object>& control : canvas->Children()) {
            const Handle<UiRect> frame = control->Get<UiRect>();
            if (!frame) continue;
            const UiLayout layout = frame->Layout();
            // A control stretched between two heights belongs to neither edge.
            if (layout.anchorMin.y != layout.anchorMax.y) continue;
            const float height = layout.extraSize.y;
            // For a button 64 high with its middle 72 above the bottom edge, this is 72 - 32 = 40,
            // and the band reaches 40 + 64 + 14 = 118. Offsets from the top are negative, hence
            // the subtraction there.
            const float bottom = layout.position.y - layout.pivot.y * height;
            if (layout.anchorMin.y == 0)
                bands.bottom = std::max(bands.bottom, bottom + height + room);
            if (layout.anchorMin.y == 1) bands.top = std::max(bands.top, room - bottom);
        }
    }
    return bands;
}

Object& ControlsOf(Object& owner) {
    if (owner.GetInParents<Canvas>()) return owner;
    for (const Handle<Object>& child : owner.Children()) {
        if (child->name == "Controls" && child->Get<Canvas>()) return *child;
    }
    // The name and the canvas together let the next call find this child instead of adding
    // another.
    return Ui::AddCanvas(owner, "Controls", controlsOrder).Owner();
}

UiButton& AddIconButton(Object& owner, std::string_view icon, ControlSpot spot,
                        const ButtonLook& look) {
    UiButton& button = AddPictureButton(owner, Icon(icon), spot, look);
    button.Owner().name = icon;
    return button;
}

UiButton& AddPictureButton(Object& owner, TexturePtr picture, ControlSpot spot,
                           const ButtonLook& look) {
    // The clear panel is what the finger meets and keeps its place and size; the body inside it
    // carries the fade and is the face that the button moves.
    UiImage& target =
        Ui::AddPanel(ControlsOf(owner), "Button", LayoutAt(spot, Vec2(look.size)), Colors::clear);
    target.hitMargin = 6;
    Object& body = Ui::AddRect(target.Owner(), "Body").Owner();
    body.Add<FadeIn>();
    Object& face = AddRaised(body, "Face", look.face).Owner();
    // Without a picture there is no "Icon" child, so code that looks for one must allow for that.
    if (picture) {
        const UiLayout middle = UiLayout::Centred(Vec2(look.size * 0.52f));
        Ui::AddImage(face, "Icon", middle, std::move(picture), look.icon).keepsAspect = true;
    }

    UiButton& button = target.Owner().Add<UiButton>();
    button.face = body;
    button.pressedScale = 0.86f;
    return button;
}

UiText& AddCounter(Object& owner, std::string text, ControlSpot spot) {
    UiImage& pill = Ui::AddDisc(ControlsOf(owner), "Counter", LayoutAt(spot, {}), Palette::white);
    pill.shadow = {Palette::ink.WithAlpha(0.16f), {0, -3}, 9};
    // Touches on the pill go to whatever lies beneath it.
    pill.takesPointers = false;
    UiText& label =
        Ui::AddText(pill.Owner(), "Count", UiLayout::Fill(), std::move(text), 28, Palette::ink);
    label.wraps = false;
    pill.Owner().Add<CounterPill>(label);
    return label;
}

UiText& AddUnit(UiText& counter, std::string unit) {
    constexpr Vec2 size{28, 40};
    // The counter's parent is its pill, and the unit hangs from the pill's right edge. Its middle
    // is 4 + 14 = 18 units out, which leaves a gap of 4.
    UiText& label = Ui::AddText(*counter.Owner().Parent(), "Unit",
                                UiLayout::At(UiAnchor::right, {4 + size.x / 2, 0}, size),
                                std::move(unit), 24, counter.color);
    label.wraps = false;
    return label;
}

UiSlider& AddSlider(Object& owner, float min, float max, float value, ControlSpot spot,
                    Color accent, float length, UiDirection direction) {
    constexpr float breadth = 52, groove = 10, knobSize = 34;
    // Lets one set of measures serve both ways: along the slider becomes x for `Right` and y
    // otherwise.
    const auto sized = [&](float along, float across) {
        return direction == UiDirection::Right ? Vec2(along, across) : Vec2(across, along);
    };
    Object& track =
        Ui::AddRect(ControlsOf(owner), "Slider", LayoutAt(spot, sized(length, breadth))).Owner();
    UiImage& plate =
        Ui::AddDisc(track, "Plate", UiLayout::Fill(sized(-breadth / 2, 0)), Palette::white);
    plate.shadow = liftedShadow;
    // Negative margins reach outwards. The groove gains 5 units at each end and loses 21 on each
    // side, so a track of 300 by 52 gets a groove of 310 by 10.
    const UiLayout line = UiLayout::Fill(sized(-groove, breadth - groove) / 2.0f);
    Ui::AddDisc(track, "Groove", line, Palette::linen.Darker(0.07f));

    UiSlider& slider = track.Add<UiSlider>();
    slider.fill = Ui::AddDisc(track, "Fill", line, accent).Frame();
    slider.knob = Ui::AddRect(track, "Knob", UiLayout::Centred(Vec2(knobSize)));
    Object& cap = AddRaised(slider.knob->Owner(), "Cap", accent).Owner();
    Ui::AddDisc(cap, "Dot", UiLayout::Centred(Vec2(groove + 2)), Palette::white);
    slider.knob->Owner().Add<KnobSwell>();

    slider.min = min;
    slider.max = max;
    slider.direction = direction;
    // Comes last, when the range and direction that the value is shown against are in place.
    slider.SetValueSilently(value);
    return slider;
}

}  // namespace Art
