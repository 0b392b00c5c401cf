#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

/// Refers to a routine that has been started. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// Something a routine can `co_await`; made by the functions below.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, Condition, EndOfFrame, PhysicsStep };

    Wait(Kind kind, double until, std::function<bool()> condition = {})
        : kind(kind), until(until), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(*routine.promise().state);
    }
    void await_resume() const {}

    Kind kind;
    /// The frame number or clock reading at which the wait is over.
    double until;
    std::function<bool()> condition;

private:
    void Begin(RoutineState& state);
};

Wait NextFrame();
/// At least one frame.
Wait Frames(int count);
/// Scaled time; at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asked at once and then every frame.
Wait Until(std::function<bool()> condition);
/// Until another routine has ended or been stopped.
Wait UntilDone(RoutineHandle routine);
/// After this frame has been drawn.
Wait EndOfFrame();
/// After the next physics step.
Wait NextPhysicsStep();

/// The return type of a member function that waits. `Component::Run` starts one, and one routine
/// may `co_await` another to run it as a part of itself.
///
///     Routine Toy::Reset() {
///         co_await Seconds(1);
///         co_await PutPiecesBack();
///     }
///
/// Take parameters by value, and do not write a routine as a lambda with captures: both would be
/// gone by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> ended) noexcept;
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const {}

private:
    friend struct RoutineState;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace Engine
