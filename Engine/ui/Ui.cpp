/*
 * Builds the pieces of a screen from one another. `AddRect` makes the child object, images and
 * texts add a graphic to it, and the larger controls stack several of these and connect them
 * through their handles. Each call returns the component that a caller is likely to adjust, and
 * its `Owner()` serves as the parent for further pieces.
 */
#include "Engine/ui/Ui.h"

namespace Engine::Ui {

Canvas& AddCanvas(Object& parent, std::string name, int order) {
    Canvas& canvas = parent.AddChild(std::move(name)).SetLayer(Layers::ui).Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.Fit();
    return canvas;
}

Canvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float unit) {
    // Asleep until it knows that it is no overlay, which would move it.
    Object& object = AddRect(parent, std::move(name), UiLayout::Centred(size)).Owner();
    Canvas& canvas = object.SetLocalScale(unit).SetActive(false).Add<Canvas>();
    canvas.space = Canvas::Space::World;
    object.SetActive(true);
    return canvas;
}

UiRect& AddRect(Object& parent, std::string name, const UiLayout& layout) {
    return parent.AddChild(std::move(name)).Add<UiRect>().SetLayout(layout);
}

UiImage& AddImage(Object& parent, std::string name, const UiLayout& layout, TexturePtr texture,
                  Color tint) {
    return AddRect(parent, std::move(name), layout).Owner().Add<UiImage>(std::move(texture), tint);
}

UiImage& AddPanel(Object& parent, std::string name, const UiLayout& layout, Color color,
                  float cornerRadius) {
    UiImage& panel = AddImage(parent, std::move(name), layout, nullptr, color);
    panel.cornerRadius = cornerRadius;
    return panel;
}

UiImage& AddDisc(Object& parent, std::string name, const UiLayout& layout, Color color) {
    // The rectangle need not be square: the scroll bar's thumb and the text caret are made this
    // way too.
    return AddPanel(parent, std::move(name), layout, color, UiImage::round);
}

UiText& AddText(Object& parent, std::string name, const UiLayout& layout, std::string text,
                float fontSize, Color color) {
    Object& object = AddRect(parent, std::move(name), layout).Owner();
    return object.Add<UiText>(std::move(text), fontSize, color);
}

UiButton& MakeButton(Object& object) {
    UiButton& button = object.Add<UiButton>();
    // The button is its own face, so the press moves the object together with its children.
    button.face = object;
    return button;
}

ScrollView& AddScrollView(Object& parent, std::string name, const UiLayout& layout,
                          float contentHeight) {
    // The clear panel is there to be hit: pointers find graphics only, so without it a drag that
    // lands between the items would miss the view.
    Object& object = AddPanel(parent, std::move(name), layout, Colors::clear).Owner();
    object.Add<UiClip>();
    ScrollView& view = object.Add<ScrollView>();
    // `ScrollView` reads the content's size whenever it works out its range, so the height may be
    // changed later as the list grows.
    view.content = AddRect(object, "Content", UiLayout::Row(0, contentHeight));
    return view;
}

ScrollBar& AddScrollBar(ScrollView& view, Color color) {
    // The anchors span the view's right edge, so -24 makes the track 24 units shorter than the
    // view, and -9 is half of its width of 18, which keeps it inside.
    const UiLayout edge{{18, -24}, {-9, 0}, UiAnchor::bottomRight, UiAnchor::topRight};
    // A child of the view and not of its content, or it would scroll away with the list.
    Object& track = AddPanel(view.Owner(), "Scroll bar", edge, Colors::clear).Owner();
    ScrollBar& bar = track.Add<ScrollBar>();
    bar.thumb = AddDisc(track, "Thumb", UiLayout::Fill({6, 0}), color).Frame();
    // The view starts to listen to its bar in `OnStart`. A bar attached after that would show the
    // position but not set it.
    view.bar = bar;
    return bar;
}

TextField& AddTextField(Object& parent, std::string name, const UiLayout& layout,
                        std::string placeholder, float fontSize, Color color, bool multiline) {
    Object& object = AddPanel(parent, std::move(name), layout, Colors::clear).Owner();
    // Hides the part of the text that `TextField` slides out of the box.
    object.Add<UiClip>();
    // Both labels get the same inset, font and alignment, so the first typed letter appears where
    // the placeholder began.
    const auto addLabel = [&](std::string labelName, std::string text, Color tint) -> UiText& {
        UiText& label = AddText(object, std::move(labelName), UiLayout::Fill({3, 1}),
                                std::move(text), fontSize, tint);
        label.weight = FontWeight::Medium;
        label.alignment = multiline ? UiAnchor::topLeft : UiAnchor::left;
        // A single line runs on past the edge, and the field slides it to follow the caret.
        label.wraps = multiline;
        return label;
    };

    TextField& field = object.Add<TextField>();
    field.multiline = multiline;
    field.placeholder =
        addLabel("Placeholder", std::move(placeholder), color.WithAlpha(color.a * 0.45f));
    field.label = addLabel("Text", "", color);
    // Has to be a child of the label: the field places it in the label's own coordinates, and it
    // slides along with the text.
    field.caret =
        AddDisc(field.label->Owner(), "Caret", UiLayout::Centred({2, fontSize * 1.1f}), color);
    // Hidden until the field gets the focus, since a field without it does not refresh each frame.
    field.caret->SetEnabled(false);
    return field;
}

}  // namespace Engine::Ui
