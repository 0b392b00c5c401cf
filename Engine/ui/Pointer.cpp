/*
 * Turns touches and the mouse wheel into calls on the components under them. Once per routing,
 * canvases are fitted, finished pointers dropped, and each touch followed by its own `Pointer`,
 * which hit-tests it, settles at landing which objects get the press and the drag, and sends to
 * those until the lift. The queries about pointers over the interface read what the last routing
 * found, except for a mouse without touches, which is tested on the spot.
 */
#include "Engine/ui/Pointer.h"

#include <map>

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Font.h"
#include "Engine/ui/UiResources.h"

namespace Engine::Ui {
namespace {

std::optional<float> commonDragThreshold;

/// The first object at or above `from` with a live component that is a `Handler`.
template <class Handler>
std::pair<Handle<Object>, Handler*> Bubble(Handle<Object> from) {
    // An object whose handlers are all not live is passed over, and the search goes on to its
    // parent.
    for (; from; from = from->Parent()) {
        for (const Handle<Component>& component : from->GetAll<Component>()) {
            auto* handler = dynamic_cast<Handler*>(component.Get());
            if (handler && component->IsLive()) return {from, handler};
        }
    }
    return {};
}

template <class Handler, class Parameter, class Argument>
void Send(Handle<Object> target, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!target) return;
    for (const Handle<Component>& component : target->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Asked just before each call, so a component that an earlier handler switched off gets
        // nothing.
        if (!handler || !component->IsLive()) continue;
        Log::Guard("a pointer handler", [&] { (handler->*method)(argument); });
    }
}

/// One finger, from its landing to its lift.
class Pointer {
public:
    void Follow(const Touch& touch) {
        event.id = touch.id;
        // Needs the position of the previous routing, so it comes before that is overwritten.
        event.delta = touch.phase == Touch::Phase::Began ? Vec2() : touch.position - event.position;
        event.position = touch.position;
        event.over = HitTest(touch.position);
        isOverInterface = static_cast<bool>(event.over);
        if (touch.phase == Touch::Phase::Began) return Land();

        // Dragging is settled before the lift, so a last move that crosses the threshold makes a
        // drag and not a click.
        if (event.delta != Vec2()) Drag();
        if (touch.phase == Touch::Phase::Cancelled || !IsOverPressed()) Leave();
        if (touch.IsOver()) Lift(touch.phase == Touch::Phase::Ended);
    }

    bool isOverInterface = false;

private:
    void Land() {
        event.pressPosition = event.position;
        // Press and drag are sought separately: a button in a scrolling list can take the press
        // while the list takes the drag.
        pressed = Bubble<PressHandler>(event.over).first;
        const auto [object, handler] = Bubble<DragHandler>(event.over);
        dragged = object;
        if (dragged) {
            // The handler's threshold is in canvas units: 10 units at 2 pixels each make 20
            // pixels. The common one is in pixels already, and leaves a threshold of zero alone,
            // so such a handler drags from the first movement.
            dragThreshold =
                handler->DragThreshold() * event.over->GetInParents<Canvas>()->PixelsPerUnit();
            if (dragThreshold > 0) dragThreshold = commonDragThreshold.value_or(dragThreshold);
        }
        Send(pressed, &PressHandler::OnPointerDown, event);
        Send(dragged, &DragHandler::OnDragPrepare, event);
    }

    void Drag() {
        if (dragged && !isDragging &&
            Distance(event.position, event.pressPosition) >= dragThreshold) {
            isDragging = true;
            Send(dragged, &DragHandler::OnDragBegin, event);
            // A drag taken by another object ends the press: it gets its exit and release now, and
            // `pressed` is emptied so that `Lift` sends it neither a second release nor a click.
            if (pressed != dragged) {
                Leave();
                Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, event);
            }
        }
        if (isDragging) Send(dragged, &DragHandler::OnDragMove, event);
    }

    void Leave() {
        // Sent at most once a touch. Coming back does not undo it, yet a lift over the pressed
        // object still clicks.
        if (!std::exchange(hasLeft, true)) Send(pressed, &PressHandler::OnPointerExit, event);
    }

    void Lift(bool deliberate) {
        // Decided before the release is sent, since its handler may change or remove the pressed
        // object.
        const bool clicks = deliberate && IsOverPressed() && !isDragging;
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (clicks) Send(pressed, &PressHandler::OnPointerClick, event);
        if (isDragging) Send(dragged, &DragHandler::OnDragEnd, event);
    }

    /// A finger that has not stirred stays on a button that shrinks away under it.
    bool IsOverPressed() const {
        constexpr float stir = 4;
        if (!pressed) return false;
        if (!hasLeft && Distance(event.position, event.pressPosition) < stir) return true;
        return event.over && event.over->IsWithin(*pressed);
    }

    PointerEvent event;
    Handle<Object> pressed;
    Handle<Object> dragged;
    /// In pixels.
    float dragThreshold = 0;
    bool isDragging = false;
    bool hasLeft = false;
};

/// By `Touch::id`. An entry outlasts its finger until the next routing.
std::map<int, Pointer> pointers;

}  // namespace

Handle<Object> HitTest(Vec2 pixel) {
    // Sorts a copy, as the shared list keeps the order of enabling. Overlays end up last whatever
    // their layer, and the walk runs backwards, so they are asked first; among equals the canvas
    // enabled later wins.
    std::vector<Handle<Canvas>> canvases = Canvas::All();
    std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) {
        return std::tuple(canvas->IsOverlay(), canvas->sortingLayer, canvas->sortingOrder);
    });
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Handle<Object> hit = (*canvas)->HitTest(pixel)) return hit;
    }
    return {};
}

bool IsPointerOver(int touchId) {
    const auto pointer = pointers.find(touchId);
    return pointer != pointers.end() && pointer->second.isOverInterface;
}

bool IsAnyPointerOver() {
    if (pointers.empty()) return Input::HasMouse() && HitTest(Input::MousePosition());
    return std::ranges::any_of(pointers,
                               [](const auto& entry) { return entry.second.isOverInterface; });
}

void SetDragThreshold(float pixels) {
    // Read when a finger lands, so touches already down keep the threshold they have.
    commonDragThreshold = pixels;
}

void Loop::RoutePointers() {
    for (const Handle<Canvas>& canvas : Canvas::All()) canvas->Fit();

    // Done before following, so that a finger that has just lifted could still be asked about
    // until now.
    std::erase_if(pointers, [](const auto& entry) { return !Input::FindTouch(entry.first); });
    for (const Touch& touch : Input::Touches()) {
        // An id may come back while its old entry is still there; a fresh pointer keeps the old
        // drag and exit flags from carrying over.
        if (touch.phase == Touch::Phase::Began) pointers[touch.id] = {};
        pointers[touch.id].Follow(touch);
    }

    if (const float notches = Input::MouseWheel(); notches != 0) {
        const Handle<Object> target = Bubble<WheelHandler>(HitTest(Input::MousePosition())).first;
        Send(target, &WheelHandler::OnWheel, notches);
    }
}

void Loop::Reset() {
    // Pointers dropped here send no release or drag end to their objects.
    pointers.clear();
    commonDragThreshold.reset();
    Font::Reset();
    UiResources::Reset();
}

}  // namespace Engine::Ui
