#pragma once

#include <vector>

#include "Engine/math/Math.h"

namespace Engine {

/// A value over time: cubic segments between keys given in rising order of time.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes on either side; an infinite one makes the segment a step.
        float inTangent = 0;
        float outTangent = 0;
        /// How far each tangent reaches across its segment; a third gives the Hermite cubic.
        float inWeight = 1.0f / 3;
        float outWeight = 1.0f / 3;

        bool operator==(const Key&) const = default;
    };
    /// What the curve does outside its keys.
    enum class Wrap { Clamp, Loop, PingPong };

    std::vector<Key> keys;
    Wrap before = Wrap::Clamp;
    Wrap after = Wrap::Clamp;

    static Curve Constant(float value);
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points = {{0, 0}, {1, 1}});
    /// A smooth line through (time, value) points, level at its ends, peaks and troughs.
    static Curve Smooth(const std::vector<Vec2>& points = {{0, 0}, {1, 1}});

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    bool operator==(const Curve&) const = default;
};

}  // namespace Engine
