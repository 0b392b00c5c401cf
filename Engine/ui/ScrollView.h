#pragma once

#include "Engine/ui/Pointer.h"
#include "Engine/ui/UiSlider.h"

namespace Engine {

/// Moves a child rectangle behind its own by drag, fling and wheel, with a soft stop at the ends.
/// Scrolling is nothing but the content's anchored position, which anyone may also set.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Handle<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// The share of a fling's speed that is left after a second.
    float glide = 0.1f;
    /// Canvas units for a notch of the wheel.
    float wheelStep = 110;
    /// Follows and sets the position along its own direction.
    Handle<ScrollBar> bar;
    /// Of the content, in canvas units a second.
    Vec2 velocity;

    /// 0 with the content's left or bottom edge in view, 1 with its right or top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragged() const { return drag->has_value(); }
    void StopMoving();

    void OnDragPrepare(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;

private:
    struct Drag {
        int pointer = 0;
        Vec2 pointerStart;
        Vec2 contentStart;
        Vec2 lastPosition;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    UiRect& Frame() const { return Owner().GetOrAdd<UiRect>(); }
    /// The anchored positions between which the content rests.
    Rect Range() const;
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void FollowBar(float value);

    Transient<std::optional<Drag>> drag;
    /// What the wheel has asked for and the content has yet to travel.
    Vec2 wheelTravel;
};

}  // namespace Engine
