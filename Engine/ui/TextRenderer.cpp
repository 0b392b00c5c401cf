/*
 * Draws a text in the world with a `TextLayout` that bounds and drawing share. Both go through
 * `Layout`, so a changed public field takes effect at the next call.
 */
#include "Engine/ui/TextRenderer.h"

namespace Engine {

TextRenderer::TextRenderer(std::string text, float fontSize, Color color)
    : text(std::move(text)), fontSize(fontSize), color(color) {}

Bounds TextRenderer::WorldBounds() const {
    if (text.empty()) return {};
    const Rect& extent = Layout().Extent();
    return Bounds{Vec3(extent.min, 0), Vec3(extent.max, 0)}.Transformed(Owner().Matrix());
}

void TextRenderer::Submit(DrawList& list) {
    Layout().Submit(list, Owner().Matrix(), color);
}

const TextLayout& TextRenderer::Layout() const {
    // Placed so that the alignment point falls on the object's origin: a width of 4 aligned at
    // 0.25 spans -1 to 3.
    const Rect box{{-wrapWidth * alignment.x, 0}, {wrapWidth * (1 - alignment.x), 0}};
    TextLayout::Style style{fontSize, weight, alignment, lineSpacing, wrapWidth > 0};
    // The layout counts cells in ems; a font size of zero cannot be divided by.
    if (fontSize > 0) style.cellWidth = cellWidth / fontSize;
    layout->Update(text, style, box);
    return *layout;
}

}  // namespace Engine
