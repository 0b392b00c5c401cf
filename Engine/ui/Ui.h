// The whole interface toolkit, and one call for each piece of a screen. Every call adds a child
// with a `UiRect` to `parent`:
//
//     Object& screen = Ui::AddCanvas(root, "Screen").Owner();
//     UiImage& card = Ui::AddPanel(screen, "Card", UiLayout::Centred({420, 300}), white, 28);
//     card.shadow = {ink.WithAlpha(0.2f)};
//     Ui::AddText(card.Owner(), "Title", UiLayout::Row(24, 40), "Hello", 32, ink);
//     Ui::MakeButton(card.Owner()).onClick.Bind(toy, &Toy::Close);
#pragma once

#include "Engine/ui/Canvas.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/TextField.h"

namespace Engine::Ui {

/// An overlay; higher orders lie over the lower.
Canvas& AddCanvas(Object& parent, std::string name, int order = 0);
/// A canvas of `size` units in the world, each `unit` world units long.
Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unit = 0.01f);

UiRect& AddRect(Object& parent, std::string name, const UiLayout& layout = UiLayout::Fill());
UiImage& AddImage(Object& parent, std::string name, const UiLayout& layout, TexturePtr texture,
                  Color tint = {});
/// A plain colour. A clear one costs nothing to draw and still takes pointers.
UiImage& AddPanel(Object& parent, std::string name, const UiLayout& layout, Color color,
                  float cornerRadius = 0);
UiImage& AddDisc(Object& parent, std::string name, const UiLayout& layout, Color color);
UiText& AddText(Object& parent, std::string name, const UiLayout& layout, std::string text,
                float fontSize, Color color = {});

/// Turns `object` into a button that sinks as a whole.
UiButton& MakeButton(Object& object);
/// A clipped vertical list. Fill its `content`, which hangs from the top edge.
ScrollView& AddScrollView(Object& parent, std::string name, const UiLayout& layout,
                          float contentHeight);
/// A slim bar along the right edge of a vertical list.
ScrollBar& AddScrollBar(ScrollView& view, Color color);
/// With no background of its own: put it on a panel.
TextField& AddTextField(Object& parent, std::string name, const UiLayout& layout,
                        std::string placeholder, float fontSize, Color color,
                        bool multiline = false);

}  // namespace Engine::Ui
