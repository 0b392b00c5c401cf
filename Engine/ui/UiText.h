#pragma once

#include "Engine/ui/TextLayout.h"
#include "Engine/ui/UiGraphic.h"

namespace Engine {

/// Text in the rectangle of its object. It lets pointers through unless told otherwise.
class UiText : public UiGraphic {
public:
    /// UTF-8; '\n' starts a new line.
    std::string text;
    /// In canvas units; 24 reads well on a canvas 540 wide.
    float fontSize = 24;
    FontWeight weight = FontWeight::Bold;
    /// One of the `UiAnchor` points.
    Vec2 alignment = UiAnchor::centre;
    float lineSpacing = 1;
    bool wraps = true;
    /// Makes the letters smaller until the text fits the rectangle.
    bool shrinksToFit = false;

    explicit UiText(std::string text = {}, float fontSize = 24, Color tint = {});

    /// The text as it is set now, in the object's space.
    const TextLayout& Layout() const { return LayoutIn(Frame().LocalRect()); }
    /// The room that it takes at the rectangle's present width.
    Vec2 PreferredSize() const { return Layout().Extent().Size(); }

    void Submit(DrawList& list, const Rect& area, float alpha) const override;
    Rect Extent(const Rect& area) const override { return LayoutIn(area).Extent(); }

private:
    const TextLayout& LayoutIn(const Rect& area) const;

    mutable Transient<TextLayout> layout;
};

}  // namespace Engine
