// How fingers and the mouse reach the interface. The topmost graphic under a pointer takes it, and
// each kind of event goes up from there to the first object with a live component that handles it.
#pragma once

#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// A finger, or the mouse. Positions are screen pixels.
struct PointerEvent {
    /// The `Touch::id`.
    int id = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object of the graphic that it is over now.
    Handle<Object> over;
};

/// A second base for components that can be pressed.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer that pressed it has left it, been taken by a drag further up, or been cancelled.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Goes to what was pressed, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer was lifted over it and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A second base for components that can be dragged. To forward a drag, call another's methods.
class DragHandler {
public:
    /// A pointer has landed and may go on to drag.
    virtual void OnDragPrepare(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// How far a pointer travels before it drags, in canvas units.
    virtual float DragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

/// A second base for components that the mouse wheel turns.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Presses as events, for a scene to bind.
class UiPressEvents : public Component, public PressHandler {
public:
    Event<const PointerEvent&> onDown, onExit, onUp, onClick;

private:
    void OnPointerDown(const PointerEvent& pointer) override { onDown(pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { onExit(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { onUp(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { onClick(pointer); }
};

/// Drags as events, for a scene to bind.
class UiDragEvents : public Component, public DragHandler {
public:
    Event<const PointerEvent&> onBegin, onMove, onEnd;

private:
    void OnDragBegin(const PointerEvent& pointer) override { onBegin(pointer); }
    void OnDragMove(const PointerEvent& pointer) override { onMove(pointer); }
    void OnDragEnd(const PointerEvent& pointer) override { onEnd(pointer); }
};

namespace Ui {

/// The object of the topmost graphic that takes a pointer at that pixel, on any canvas.
Handle<Object> HitTest(Vec2 pixel);
/// Whether the finger with that `Touch::id` was over the interface when this frame's pointers were
/// routed, the frame of its lift included.
bool IsPointerOver(int touchId);
/// The same for any finger or, while none is down, for the mouse.
bool IsAnyPointerOver();
/// Replaces the `DragThreshold` of every handler that has one, with a distance in pixels.
void SetDragThreshold(float pixels);

/// For the frame loop.
namespace Loop {
void RoutePointers();
void Reset();
}  // namespace Loop

}  // namespace Ui
}  // namespace Engine
