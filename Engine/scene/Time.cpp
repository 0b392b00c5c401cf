/*
 * Keeps all clocks in one struct that `Loop::BeginFrame` advances once a frame.
 * `Loop::NextPhysicsStep` is then called until it returns false, spending the scaled time in fixed
 * steps; that last call also switches `Delta` and `RealDelta` back to frame values.
 */
#include "Engine/scene/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int frame = 0;
    int targetFrameRate = 0;
    bool inPhysicsStep = false;
} clocks;

}  // namespace

float Delta() {
    return clocks.inPhysicsStep ? clocks.physicsStep : clocks.delta;
}
float RealDelta() {
    // At scale 0.5, a step of 0.02 scaled seconds takes 0.04 real ones.
    return clocks.inPhysicsStep && clocks.scale > 0 ? clocks.physicsStep / clocks.scale
                                                    : clocks.realDelta;
}
double Now() {
    return clocks.now;
}
double RealNow() {
    return clocks.realNow;
}
int Frame() {
    return clocks.frame;
}
float Scale() {
    return clocks.scale;
}
void SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}
float PhysicsStep() {
    return clocks.physicsStep;
}
void SetPhysicsStep(float seconds) {
    clocks.physicsStep = std::max(seconds, 0.001f);
}
bool InPhysicsStep() {
    return clocks.inPhysicsStep;
}
float PhysicsLag() {
    return std::clamp(float(clocks.unstepped / clocks.physicsStep), 0.0f, 1.0f);
}
int TargetFrameRate() {
    return clocks.targetFrameRate;
}
void SetTargetFrameRate(int rate) {
    clocks.targetFrameRate = rate;
}

void Loop::Reset() {
    clocks = {};
}

void Loop::BeginFrame(double realSeconds) {
    const double capped = std::min(realSeconds, double{maxDelta});
    const double scaled = capped * clocks.scale;
    ++clocks.frame;
    clocks.realDelta = static_cast<float>(capped);
    clocks.delta = static_cast<float>(scaled);
    // The real clock is not capped: a frame of 0.5 seconds moves it by 0.5, but `now` by only 0.1
    // at scale 1.
    clocks.realNow += realSeconds;
    clocks.now += scaled;
    clocks.unstepped += scaled;
}

bool Loop::NextPhysicsStep() {
    // With 0.05 seconds owed and a step of 0.02, two steps run and 0.01 remains, a lag of 0.5.
    clocks.inPhysicsStep = clocks.unstepped + tolerance >= clocks.physicsStep;
    if (clocks.inPhysicsStep) clocks.unstepped -= clocks.physicsStep;
    return clocks.inPhysicsStep;
}

}  // namespace Engine::Time
