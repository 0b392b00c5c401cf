/*
 * Takes a component through creation, enabling, disabling and destruction, and keeps the routines
 * it has started. `SetEnabled` and `Destroy` change a flag and then call `Reconcile`, which
 * compares what should be live with what is, and calls `OnEnable` or `OnDisable` only when the two
 * differ.
 */
#include "Engine/scene/Component.h"

#include "Engine/scene/Object.h"
#include "Engine/scene/Scheduler.h"
#include "Engine/scene/World.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the call
// to `After`.
Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Reconcile();
}

void Component::Destroy() {
    if (std::exchange(state->destroyed, true)) return;
    World::DestroyLater(*this);
    StopRoutines();
    Reconcile();
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle started;
    if (!owner->IsActive() || state->destroyed) return started;
    std::erase_if(state->routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    Scheduler::Start(std::move(routine), [&](RoutineHandle handle) {
        started = state->routines.emplace_back(std::move(handle));
    });
    return started;
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
    return Run(CallAfter(std::move(wait), std::move(action)));
}

void Component::StopRoutines() {
    // The list is emptied before the first `Stop`, so a call that comes back here finds nothing
    // left to stop.
    for (const RoutineHandle& routine : std::exchange(state->routines, {})) routine.Stop();
}

// Only a component without an override gets here, and it is then dropped from that phase's list.
void Component::OnPhysicsStep() {
    state->unwanted |= World::Bit(World::Phase::PhysicsStep);
}
void Component::OnFrame() {
    state->unwanted |= World::Bit(World::Phase::Frame);
}
void Component::OnLateFrame() {
    state->unwanted |= World::Bit(World::Phase::LateFrame);
}
void Component::OnBeforeDraw() {
    state->unwanted |= World::Bit(World::Phase::BeforeDraw);
}

void Component::CreateIfDue() {
    if (state->created || state->destroyed || !owner->IsActive()) return;
    // Set before the call, so `OnCreate` cannot run twice. If it calls `SetEnabled`, the inner
    // `Reconcile` stops at `creating`, and the outer one then reads the new value.
    state->created = state->creating = true;
    World::Call(*this, &Component::OnCreate);
    state->creating = false;
}

void Component::Reconcile() {
    CreateIfDue();
    const bool live = enabled && owner->IsActive() && !state->destroyed;
    if (state->creating || live == state->live) return;
    state->live = live;
    if (live) World::Enlist(*this);
    World::Call(*this, live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace Engine
