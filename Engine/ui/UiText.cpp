/*
 * Hands the current text, style and area to a `TextLayout` before each drawing or measurement, so
 * changes to the public fields need no notification.
 */
#include "Engine/ui/UiText.h"

namespace Engine {

UiText::UiText(std::string text, float fontSize, Color tint)
    : text(std::move(text)), fontSize(fontSize) {
    color = tint;
    takesPointers = false;
}

void UiText::Submit(DrawList& list, const Rect& area, float alpha) const {
    LayoutIn(area).Submit(list, Owner().Matrix(), color.WithAlpha(color.a * alpha));
}

const TextLayout& UiText::LayoutIn(const Rect& area) const {
    layout->Update(text, {fontSize, weight, alignment, lineSpacing, wraps, shrinksToFit}, area);
    return *layout;
}

}  // namespace Engine
