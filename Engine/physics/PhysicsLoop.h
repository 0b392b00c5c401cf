// What the frame loop asks of both physical worlds.
#pragma once

namespace Engine::PhysicsLoop {

/// Before a step's callbacks: puts the objects where their bodies really are.
void ShowTruePoses();
/// Simulates one step and reports its contacts.
void Step();
/// After a frame's steps: puts the objects between the last two.
void ShowSmoothedPoses();
/// Forgets both worlds and their settings, once the scene is gone.
void Reset();

}  // namespace Engine::PhysicsLoop
