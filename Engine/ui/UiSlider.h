#pragma once

#include "Engine/ui/UiButton.h"
#include "Engine/ui/UiRect.h"

namespace Engine {

/// The direction in which a control's value grows.
enum class UiDirection { Right, Up };

/// Picks a number by a knob that runs the length of its object's rectangle.
class UiSlider : public UiControl, public DragHandler {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    UiDirection direction = UiDirection::Right;
    /// Children whose anchors follow the value; either may be none.
    Handle<UiRect> fill;
    Handle<UiRect> knob;
    Event<float> onChanged;

    float Value() const { return value; }
    /// Clamps, and raises `onChanged` if the value is another.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// The value as 0..1.
    float Fraction() const { return InverseLerp(min, max, value); }
    bool IsHeld() const { return *held; }

private:
    void OnEnable() override { SetValueSilently(value); }
    void OnDisable() override { *held = false; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { *held = false; }
    void OnDragMove(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }

    float value = 0;
    /// From the knob's middle to where it was taken hold of, as a fraction of the track.
    float grip = 0;
    Transient<bool> held;
};

/// Shows which part of something long is in view, by a thumb that can be dragged.
class ScrollBar : public UiControl, public DragHandler {
public:
    UiDirection direction = UiDirection::Up;
    /// A child whose anchors follow the value.
    Handle<UiRect> thumb;
    /// Raised when the player moves it, with the new value.
    Event<float> onChanged;

    float Value() const { return value; }
    /// Both are 0..1: where the thumb is, and how much of the bar it covers.
    void Show(float newValue, float newLength);

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    float DragThreshold() const override { return 0; }

    float value = 0;
    float length = 0.2f;
    float grip = 0;
};

}  // namespace Engine
