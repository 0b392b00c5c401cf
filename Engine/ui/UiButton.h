#pragma once

#include "Engine/ui/Pointer.h"

namespace Engine {

/// The base of what the player operates.
class UiControl : public Component, public PressHandler {
public:
    bool interactable = true;

    /// Interactable itself, and under no group that forbids it.
    bool IsInteractable() const;
};

/// Raises `onClick` when a graphic at or below its object is tapped, and sinks while it is held.
class UiButton : public UiControl {
public:
    Event<> onClick;
    /// What sinks; none leaves the look alone. Nothing else should scale it.
    Handle<Object> face;
    float pressedScale = 0.9f;

    bool IsPressed() const { return *pressed; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { *pressed = false; }
    void OnPointerUp(const PointerEvent&) override { *pressed = false; }
    void OnPointerClick(const PointerEvent&) override;

    Transient<bool> pressed;
    /// 0 at rest and 1 when fully down; a spring, so it overshoots both.
    float depth = 0;
    float speed = 0;
};

}  // namespace Engine
