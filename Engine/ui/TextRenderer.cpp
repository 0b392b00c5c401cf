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
    const Rect box{{-wrapWidth * alignment.x, 0}, {wrapWidth * (1 - alignment.x), 0}};
    layout->Update(text, {fontSize, weight, alignment, lineSpacing, wrapWidth > 0}, box);
    return *layout;
}

}  // namespace Engine
