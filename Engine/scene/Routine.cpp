/*
 * Runs coroutines that pause across frames. `Start` puts a routine in a shared `RoutineState`,
 * lists it and resumes it up to its first wait. Each `co_await` of a `Wait` stores that wait in
 * the state, and `Scheduler::Resume` asks `IsDue` whether to go on. Nested routines share the one
 * state, whose `innermost` tells which coroutine continues. Handles refer to the state weakly, so
 * the list here is what keeps it alive between resumes.
 */
#include "Engine/scene/Routine.h"

#include <optional>
#include <vector>

#include "Engine/platform/Log.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/scene/Time.h"

namespace Engine {

/// One started routine together with the routines that it is waiting inside.
struct RoutineState {
    explicit RoutineState(Routine routine)
        : outermost(std::move(routine)), innermost(outermost->frame) {
        outermost->frame.promise().state = this;
    }

    // `executing` makes a `Stop` from inside only set `ended`. The frame is freed after `resume`
    // has returned, since a coroutine must not be destroyed while it runs.
    void Resume() {
        executing = true;
        innermost.resume();
        executing = false;
        if (ended) outermost.reset();
    }

    /// Frees the routine's locals now, unless it is executing; `Resume` then does it.
    void Stop() {
        if (std::exchange(ended, true) || executing) return;
        outermost.reset();
    }

    bool IsDue(Scheduler::Moment moment) {
        using enum Wait::Kind;
        if (wait.kind == EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        if (wait.kind == PhysicsStep) return moment == Scheduler::Moment::PhysicsStep;
        // A wait begun in this frame is not examined until a later one, so even `Seconds(0)` or
        // `Frames(0)` takes a frame.
        if (moment != Scheduler::Moment::Frame || Time::Frame() == waitingSince) return false;
        if (wait.kind == Frames) return Time::Frame() >= wait.until;
        if (wait.kind == Seconds) return Time::Now() >= wait.until;
        if (wait.kind == RealSeconds) return Time::RealNow() >= wait.until;
        bool met = false;
        executing = true;
        // The condition may stop its own routine, so `executing` is set here too. A condition that
        // throws ends the routine.
        if (!Log::Guard("a routine's condition", [&] { met = wait.condition(); })) ended = true;
        executing = false;
        return met && !ended;
    }

    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;
    Wait wait{Wait::Kind::Frames, 0};
    int waitingSince = 0;
    bool executing = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> routines;

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

void Wait::Begin(RoutineState& state) {
    state.wait = std::move(*this);
    state.waitingSince = Time::Frame();
}

Wait NextFrame() {
    return Frames(1);
}
Wait Frames(int count) {
    // The deadline is fixed when the wait is made, not when it is awaited: `Frames(3)` made in
    // frame 10 is due in frame 13.
    return {Wait::Kind::Frames, double(Time::Frame()) + count};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, Time::Now() + seconds - Time::tolerance};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, Time::RealNow() + seconds - Time::tolerance};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait UntilDone(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(
    std::coroutine_handle<promise_type> ended) noexcept {
    const promise_type& promise = ended.promise();
    if (!promise.caller) promise.state->ended = true;
    // Control goes back to `RoutineState::Resume`, which frees the frames. A nested routine that
    // was stopped comes here as well, so its caller does not go on.
    if (promise.state->ended) return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

// An exception in a nested routine ends the whole chain, because the final suspension then finds
// `ended` set and never returns to the caller.
void Routine::promise_type::unhandled_exception() {
    Log::Guard("a routine", [] { throw; });
    state->ended = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    RoutineState* state = caller.promise().state;
    if (state->ended) return std::noop_coroutine();
    frame.promise().state = state;
    frame.promise().caller = caller;
    return state->innermost = frame;
}

void Scheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& adopt) {
    const auto state = std::make_shared<RoutineState>(std::move(routine));
    routines.push_back(state);
    adopt(RoutineHandle(state));
    state->Resume();
}

void Scheduler::Resume(Moment moment) {
    // Routines may start others while they run, so the list is indexed rather than iterated, and
    // the newcomers are left for a later call.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.ended && routine.IsDue(moment)) routine.Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

int Scheduler::RunningCount() {
    return static_cast<int>(std::ranges::count(routines, false, &RoutineState::ended));
}

}  // namespace Engine
