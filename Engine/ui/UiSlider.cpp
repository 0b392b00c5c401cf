/*
 * Turns pointer positions into values, and shows values by moving the anchors of child rectangles.
 * A press stores in `grip` how far the pointer is from the handle's reference point, and dragging
 * subtracts it, so a handle does not jump when taken hold of.
 */
#include "Engine/ui/UiSlider.h"

namespace Engine {
namespace {

int AxisOf(UiDirection direction) {
    return direction == UiDirection::Right ? 0 : 1;
}

/// How far along a control the pointer is: 0 and 1 at its ends, and beyond them outside it.
std::optional<float> Along(const Object& control, UiDirection direction, Vec2 pixel) {
    const Handle<UiRect> track = control.Get<UiRect>();
    const std::optional<Vec2> point = track ? track->ScreenToLocal(pixel) : std::nullopt;
    const int axis = AxisOf(direction);
    if (!point || track->Size()[axis] <= 0) return {};
    return ((*point - track->LocalRect().min) / track->Size())[axis];
}

void Span(const Handle<UiRect>& part, UiDirection direction, float from, float to) {
    if (!part) return;
    UiLayout layout = part->Layout();
    // Only the anchors along the control's axis change. A knob, with both at one point, keeps its
    // extra size as its length, while a fill stretches.
    layout.anchorMin[AxisOf(direction)] = from;
    layout.anchorMax[AxisOf(direction)] = to;
    part->SetLayout(layout);
}

}  // namespace

void UiSlider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after rounding and clamping, so a drag beyond an end raises nothing.
    if (value != before) onChanged(value);
}

void UiSlider::SetValueSilently(float newValue) {
    // Clamping comes last, so the range wins over whole numbers: with `max` at 2.5, 2.8 rounds to
    // 3 and ends as 2.5.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    Span(fill, direction, 0, Fraction());
    Span(knob, direction, Fraction(), Fraction());
}

void UiSlider::OnPointerDown(const PointerEvent& pointer) {
    *held = IsInteractable();
    const bool onKnob = knob && knob->ContainsScreenPoint(pointer.position);
    // Off the knob the grip is 0, and the knob's middle goes to the pointer at once.
    grip = onKnob ? Along(Owner(), direction, pointer.position).value_or(0) - Fraction() : 0;
    if (!onKnob) OnDragMove(pointer);
}

void UiSlider::OnDragMove(const PointerEvent& pointer) {
    const std::optional<float> along = Along(Owner(), direction, pointer.position);
    if (along && IsInteractable()) SetValue(Lerp(min, max, *along - grip));
}

void ScrollBar::Show(float newValue, float newLength) {
    value = Clamp01(newValue);
    length = Clamp01(newLength);
    // The thumb travels only over what it leaves free: value 0.5 with length 0.2 covers 0.4 to
    // 0.6.
    const float start = value * (1 - length);
    Span(thumb, direction, start, start + length);
}

void ScrollBar::OnPointerDown(const PointerEvent& pointer) {
    // Measured from the thumb's start, not its middle as in the slider.
    grip = Along(Owner(), direction, pointer.position).value_or(0) - value * (1 - length);
    if (grip >= 0 && grip <= length) return;
    // A press on the bare bar brings the thumb's middle to the pointer.
    grip = length / 2;
    OnDragMove(pointer);
}

void ScrollBar::OnDragMove(const PointerEvent& pointer) {
    const std::optional<float> along = Along(Owner(), direction, pointer.position);
    // A thumb as long as the bar has no travel, and the division below would be by zero.
    if (!along || length >= 1 || !IsInteractable()) return;
    // Undoes the sum in `Show`: pointer 0.7, grip 0.1 and length 0.2 give 0.75.
    Show((*along - grip) / (1 - length), length);
    onChanged(value);
}

}  // namespace Engine
