// The running of motions; what each kind changes is in Animate.cpp.
#include "Engine/animation/Animate.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"

namespace Engine {

/// Ended motions keep their place until the walk is over, so callbacks may start and stop any.
struct MotionList {
    // Owned through pointers, so the reference that `Start` returns stays good while the vector
    // grows; it dies when the motion is erased.
    static inline std::vector<std::unique_ptr<Motion>> all;

    static bool IsRunning(const Motion& motion) { return !motion.ended && motion.target; }
    static bool IsRunningOn(const Motion& motion, Handle<Object> object) {
        return motion.target.Id() == object.Id() && IsRunning(motion);
    }

    static void Stop(Motion& motion) { motion.ended = true; }
    // A paused motion is skipped before its clock is advanced, so what is left of its delay is
    // frozen too.
    static void SetPaused(Handle<Object> object, bool paused) {
        for (const auto& motion : all) {
            if (IsRunningOn(*motion, object)) motion->paused = paused;
        }
    }

    static void Advance() {
        // What a callback starts waits for the next frame: this one's time has been spent.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            // Fetched by index, since a callback that starts a motion may move the vector's
            // storage.
            Motion& motion = *all[i];
            if (!IsRunning(motion) || motion.paused) continue;
            if (!Log::Guard("a motion", [&] { motion.Advance(); })) Stop(motion);
        }
        // Stopping only marks a motion; this frees it, along with those whose object is gone.
        std::erase_if(all, [](const auto& motion) { return !IsRunning(*motion); });
    }
};

Motion::Motion(Handle<Object> target, float seconds, Starter starter)
    : target(target), starter(std::move(starter)), duration(seconds) {}

// Clears the curve because `Advance` prefers one that is not empty; the last call of `With` thus
// wins.
Motion& Motion::With(Ease shape) {
    ease = shape;
    curve = {};
    return *this;
}

Motion& Motion::With(Curve shape) {
    curve = std::move(shape);
    return *this;
}

Motion& Motion::Delayed(float seconds) {
    delay = seconds;
    return *this;
}

Motion& Motion::InRealTime(bool value) {
    realTime = value;
    return *this;
}

Motion& Motion::Then(std::function<void()> action) {
    whenDone = std::move(action);
    return *this;
}

// With a delay of 0.5 and a duration of 1, an elapsed time of 0.75 gives a progress of 0.25.
void Motion::Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    // Twice the tolerance of a wait, so that rounding never lets the wait win.
    const bool over = elapsed + 2 * Time::tolerance >= double(delay) + duration;
    if (elapsed < delay && !over) return;
    // Read once and only after the delay, so the change starts from wherever the object has got to
    // by then.
    if (!writer) writer = starter(*target);

    // A duration of 0 is over as soon as its delay is, so it never reaches the division.
    const float t = over ? 1 : static_cast<float>((elapsed - delay) / duration);
    writer(*target, curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t));
    // Marked as ended before the call, so `IsRunning` no longer counts it inside the callback. If
    // the writer itself stopped the motion, the callback is left out.
    if (over && !std::exchange(ended, true) && whenDone) whenDone();
}

namespace Animate {

Motion& Start(Handle<Object> object, float seconds, Motion::Starter starter) {
    return *MotionList::all.emplace_back(
        std::make_unique<Motion>(object, seconds, std::move(starter)));
}

bool IsRunning(Handle<Object> object) {
    return std::ranges::any_of(MotionList::all, [&](const auto& motion) {
        return MotionList::IsRunningOn(*motion, object);
    });
}

int RunningCount() {
    return static_cast<int>(std::ranges::count_if(
        MotionList::all, [](const auto& motion) { return MotionList::IsRunning(*motion); }));
}

void Stop(Handle<Object> object) {
    for (const auto& motion : MotionList::all) {
        if (MotionList::IsRunningOn(*motion, object)) MotionList::Stop(*motion);
    }
}

void StopAll() {
    for (const auto& motion : MotionList::all) MotionList::Stop(*motion);
}

void Pause(Handle<Object> object) {
    MotionList::SetPaused(object, true);
}

void Resume(Handle<Object> object) {
    MotionList::SetPaused(object, false);
}

void Loop::Advance() {
    MotionList::Advance();
}

void Loop::Reset() {
    MotionList::all.clear();
}

}  // namespace Animate
}  // namespace Engine
