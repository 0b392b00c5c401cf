/*
 * Turns drags, wheel notches, flings and a scroll bar into one thing, the content's anchored
 * position. While a finger drags, the pointer callbacks place the content and the late frame
 * measures its speed. Once the drag is over, `Coast` spends that speed, works off what the wheel
 * asked for and brings the content back inside `Range`. All these writes go through `MoveTo`,
 * which holds an axis that is switched off.
 */
#include "Engine/ui/ScrollView.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

/// Seconds that the content takes to come back from beyond an end.
constexpr float returnTime = 0.1f;
/// Slower than this, in canvas units a second, is at rest.
constexpr float restSpeed = 4;
constexpr float shortestThumb = 0.08f;

/// How far the content follows a finger that has pulled it `excess` beyond an end.
float Stretch(float excess, float viewLength) {
    // Follows at half speed at first, then less and less, and never reaches half the view's
    // length. In a view of 400, a pull of 100 shows as 40 and one of 400 as 100.
    return excess / (2 + 2 * std::abs(excess) / std::max(viewLength, 1.0f));
}

/// The share of a gap that closes in `seconds`, at `rate` a second.
float Share(float rate, float seconds) {
    // Exponential, so that two short frames close as much of a gap as one long frame.
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

// Content that is shorter than the view rests at the side that its pivot is on.
Rect ScrollView::Range() const {
    const Rect view = Frame().LocalRect(), own = content->LocalRect();
    const Vec2 scale(content->Owner().LocalScale());
    // Where the content's local position would be with an anchored position of zero. Taking it
    // away turns limits in the view's space into anchored positions.
    const Vec2 origin = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
    const Vec2 slack = glm::max(view.Size() - own.Size() * scale, 0.0f);
    // At `highest` the content's left and bottom edges lie on the view's. Content 1000 tall in a
    // view of 300 may go 700 lower, which brings its top edge to the view's top. Content 200 tall
    // has a slack of 100 and no travel: a pivot of 1 lifts it by the whole 100, to the top.
    const Vec2 highest = view.min - own.min * scale + slack * content->Pivot() - origin;
    return {highest - glm::max(own.Size() * scale - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect range = Range();
    const Vec2 travel = range.Size(), gone = range.max - content->AnchoredPosition();
    // An axis without travel has nothing to divide by and reports its left or top end. Content
    // pulled beyond an end gives values outside 0..1.
    return {travel.x > 0 ? gone.x / travel.x : 0, travel.y > 0 ? gone.y / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect range = Range();
    // Otherwise the rest of a fling or wheel turn would carry the content away from the place just
    // set.
    StopMoving();
    MoveTo(range.max - range.Size() * position);
}

void ScrollView::StopMoving() {
    velocity = wheelTravel = {};
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::OnDragPrepare(const PointerEvent&) {
    // A finger that lands catches a gliding list, but a second finger does not disturb a drag that
    // is under way.
    if (!IsDragged()) StopMoving();
}

void ScrollView::OnDragBegin(const PointerEvent& pointer) {
    // Starts from where the pointer was before this frame's travel, so that the next `OnDragMove`
    // includes that travel.
    const std::optional<Vec2> point = Frame().ScreenToLocal(pointer.position - pointer.delta);
    if (!content || !point || !IsLive()) return;
    *drag = Drag{pointer.id, *point, content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollView::OnDragMove(const PointerEvent& pointer) {
    const std::optional<Vec2> point = Frame().ScreenToLocal(pointer.position);
    if (!content || !point || !IsDragged() || (*drag)->pointer != pointer.id) return;

    const Rect range = Range();
    // Measured from the start of the drag, not from the last position, so that the resistance
    // beyond an end is applied once and does not pile up from frame to frame.
    const Vec2 wanted = (*drag)->contentStart + *point - (*drag)->pointerStart;
    const Vec2 inside = glm::clamp(wanted, range.min, range.max), view = Frame().Size();
    const Vec2 excess = wanted - inside;
    MoveTo(inside + Vec2(Stretch(excess.x, view.x), Stretch(excess.y, view.y)));
}

void ScrollView::OnDragEnd(const PointerEvent& pointer) {
    // Leaves `velocity` as the last late frame measured it, which is what makes the fling. The end
    // of any other pointer is ignored.
    if (IsDragged() && (*drag)->pointer == pointer.id) drag->reset();
}

void ScrollView::OnWheel(float notches) {
    // The wheel cancels a fling. Quick notches add up: two of them at a step of 110 leave 220
    // units to travel.
    velocity = {};
    wheelTravel += vertical ? Vec2(0, -notches * wheelStep) : Vec2(notches * wheelStep, 0);
}

void ScrollView::OnStart() {
    if (bar) bar->onChanged.Listen(*this, &ScrollView::FollowBar);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;

    // A drag that was forwarded by something that has since gone never hears of its end.
    if (IsDragged() && !Input::FindTouch((*drag)->pointer)) drag->reset();
    if (IsDragged()) {
        const Vec2 position = content->AnchoredPosition();
        const Vec2 step = position - std::exchange((*drag)->lastPosition, position);
        // Blended, so that a single uneven frame does not decide the fling: at 60 frames a second,
        // each frame counts for about a third. A finger that holds still before it lifts lets the
        // speed die away.
        velocity = Mix(velocity, step / seconds, Share(25, seconds));
    } else {
        Coast(seconds);
    }

    if (bar) {
        const int axis = bar->direction == UiDirection::Right ? 0 : 1;
        const float view = std::max(Frame().Size()[axis], 1.0f);
        // A view of 300 with 700 of travel gives 0.3. Content that fits has no travel and gives 1.
        const float seen = view / (view + Range().Size()[axis]);
        bar->Show(NormalizedPosition()[axis], std::max(seen, shortestThumb));
    }
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    if (wheelTravel != Vec2()) {
        // The last half unit is taken whole, since a share of what is left would never use it up.
        // The clamp below stops the wheel dead at an end, without the stretch of a drag.
        const Vec2 step = wheelTravel * (Length(wheelTravel) < 0.5f ? 1 : Share(18, seconds));
        wheelTravel -= step;
        position = glm::clamp(position + step, range.min, range.max);
    }
    for (const int axis : {0, 1}) {
        float &at = position[axis], &speed = velocity[axis];
        const float end = Clamp(at, range.min[axis], range.max[axis]);
        if (at == end) {
            // A speed of 1000 with a `glide` of 0.1 is down to about 316 after half a second,
            // whatever the frame rate. It may carry the content past an end, and the next frame
            // then takes the branch that pulls it back.
            speed = std::abs(speed) < restSpeed ? 0 : speed * std::pow(glide, seconds);
            at += speed * seconds;
        } else if (std::abs(at - end) < 0.1f && std::abs(speed) < restSpeed) {
            // Snaps over the last tenth of a unit, so that the content comes to rest exactly on
            // the end.
            at = end;
            speed = 0;
        } else {
            at = SmoothDamp(at, end, speed, returnTime, seconds);
        }
    }
    MoveTo(position);
}

void ScrollView::FollowBar(float value) {
    Vec2 position = NormalizedPosition();
    // The other axis keeps its place. Setting the position also stops a fling, which would
    // otherwise fight the bar.
    position[bar->direction == UiDirection::Right ? 0 : 1] = value;
    SetNormalizedPosition(position);
}

void ScrollView::OnDisable() {
    drag->reset();
    StopMoving();
}

}  // namespace Engine
