// The clocks. They move once a frame, so every callback of a frame reads the same values.
#pragma once

namespace Engine::Time {

/// The longest frame that play is told about, in seconds; a longer one runs in slow motion.
inline constexpr float maxDelta = 0.1f;
/// A deadline counts as reached this many seconds early, so that 60 frames make a whole second.
inline constexpr double tolerance = 1e-5;

/// Scaled seconds since the last frame; inside a physics step, the length of the step.
float Delta();
/// The same, whatever the time scale.
float RealDelta();
/// Scaled seconds since the app started.
double Now();
double RealNow();
int Frame();

/// 1 is normal speed; 0 stops scaled time and physics.
float Scale();
void SetScale(float scale);

/// Scaled seconds between physics steps; 0.02 unless set.
float PhysicsStep();
void SetPhysicsStep(float seconds);
bool InPhysicsStep();
/// How far the frame is past the last physics step, as a fraction of a step.
float PhysicsLag();

/// Frames per second that the window aims for; 0 or less follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// For the frame loop.
namespace Loop {
void Reset();
void BeginFrame(double realSeconds);
/// Begins the next physics step that this frame owes; false when there is none.
bool NextPhysicsStep();
}  // namespace Loop

}  // namespace Engine::Time
