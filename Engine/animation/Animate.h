// Timed changes to objects, started with one line and then left to run:
//
//     Animate::Scale(ring, 1, 0.5f).With(Ease::QuartOut).Then([this] { Ready(); });
//
// They advance after every `OnFrame` and before the routines, so one of T seconds has finished by
// the time a wait of T seconds resumes.
#pragma once

#include <functional>

#include "Engine/animation/Ease.h"
#include "Engine/math/Curve.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// One timed change. It reads its start value when its delay is over, runs on while its object is
/// inactive, and ends silently when that object is gone. Set its options at once and do not keep
/// it: it is stopped through its object.
class Motion {
public:
    /// Writes the state at an eased progress, which may leave 0..1.
    using Writer = std::function<void(Object&, float)>;
    /// Reads the start state and returns the writer.
    using Starter = std::function<Writer(Object&)>;

    Motion(Handle<Object> target, float seconds, Starter starter);
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    /// Linear unless set.
    Motion& With(Ease shape);
    /// The curve's value at 1 is where the motion ends.
    Motion& With(Curve shape);
    Motion& Delayed(float seconds);
    /// Ignores the time scale.
    Motion& InRealTime(bool value = true);
    /// Called in the frame that writes the end, when the motion no longer counts as running.
    Motion& Then(std::function<void()> action);

private:
    friend struct MotionList;

    void Advance();

    Handle<Object> target;
    Starter starter;
    Writer writer;
    std::function<void()> whenDone;
    Curve curve;
    Ease ease = Ease::Linear;
    float duration;
    float delay = 0;
    double elapsed = 0;
    bool realTime = false;
    bool paused = false;
    bool ended = false;
};

namespace Animate {

Motion& Position(Handle<Object> object, Vec3 to, float seconds);
Motion& LocalPosition(Handle<Object> object, Vec3 to, float seconds);
/// These leave the other coordinates free, so that each may have a motion of its own.
Motion& X(Handle<Object> object, float to, float seconds);
Motion& Y(Handle<Object> object, float to, float seconds);
Motion& Z(Handle<Object> object, float to, float seconds);
Motion& LocalX(Handle<Object> object, float to, float seconds);
Motion& LocalY(Handle<Object> object, float to, float seconds);
Motion& LocalZ(Handle<Object> object, float to, float seconds);
/// Of the object's `UiRect`.
Motion& AnchoredPosition(Handle<Object> object, Vec2 to, float seconds);

Motion& Scale(Handle<Object> object, Vec3 to, float seconds);
Motion& Scale(Handle<Object> object, float to, float seconds);
Motion& ScaleX(Handle<Object> object, float to, float seconds);
Motion& ScaleY(Handle<Object> object, float to, float seconds);
Motion& ScaleZ(Handle<Object> object, float to, float seconds);

/// Each angle goes the short way round.
Motion& Angles(Handle<Object> object, Vec3 to, float seconds);
Motion& LocalAngles(Handle<Object> object, Vec3 to, float seconds);
/// One angle, 0 to 2 for x to z; the other two are held.
Motion& Angle(Handle<Object> object, int axis, float to, float seconds);
Motion& LocalAngle(Handle<Object> object, int axis, float to, float seconds);
/// By any angle, whole turns included, about a world axis through the object's own position.
Motion& Turn(Handle<Object> object, Vec3 axis, float degrees, float seconds);

/// Of one interface group or graphic, sprite, text, or a renderer's own materials.
Motion& Opacity(Handle<Component> visual, float to, float seconds);
/// Of the object's interface group if it has one, otherwise of every visual on and below it.
Motion& Opacity(Handle<Object> object, float to, float seconds);

/// Hands a number to `use` every frame; `owner` only decides how long it may live.
Motion& Number(Handle<Object> owner, float from, float to, float seconds,
               std::function<void(float)> use);
/// Any other change.
Motion& Start(Handle<Object> object, float seconds, Motion::Starter starter);

/// Delayed and paused motions count too.
bool IsRunning(Handle<Object> object);
int RunningCount();
/// Leaves the object as it is now, and calls nothing back.
void Stop(Handle<Object> object);
void StopAll();
/// Affects the motions that the object has now, not later ones.
void Pause(Handle<Object> object);
void Resume(Handle<Object> object);

/// For the frame loop.
namespace Loop {
void Advance();
void Reset();
}  // namespace Loop

}  // namespace Animate
}  // namespace Engine
