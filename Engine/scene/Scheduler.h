// Runs routines. Private to the engine.
#pragma once

#include "Engine/scene/Routine.h"

namespace Engine::Scheduler {

/// The points of a frame at which routines resume.
enum class Moment { Frame, PhysicsStep, EndOfFrame };

/// Runs `routine` up to its first wait. `adopt` gets its handle first, so that the owner can stop
/// it from the very beginning.
void Start(Routine routine, const std::function<void(RoutineHandle)>& adopt);
void Resume(Moment moment);
int RunningCount();

}  // namespace Engine::Scheduler
