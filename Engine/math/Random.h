#pragma once

#include <cstdint>

#include "Engine/math/Math.h"

namespace Engine {

/// A small generator that gives the same numbers on every machine. Makers of models and sounds
/// keep one of their own, so that building art never disturbs the draws of play.
class Dice {
public:
    explicit Dice(uint64_t seed = 0) : state(seed) {}

    /// 0..1, both included.
    float Value();
    /// Both ends are included and may be given in either order.
    float Range(float from, float to) { return Mix(from, to, Value()); }
    /// `to` is excluded, also when it is the smaller; equal ends give `from`.
    int Range(int from, int to);
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();
    Quat Rotation();

private:
    uint64_t Next();

    uint64_t state;
};

/// The one generator that play draws from.
Dice& Random();
void SeedRandom(uint64_t seed);

}  // namespace Engine
