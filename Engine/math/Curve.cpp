/*
 * Builds curves from points and evaluates them as weighted cubic Bézier segments. Evaluation wraps
 * the time into the keys, picks a segment, solves for the Bézier parameter at that time, then
 * blends the values with it. Smooth curves start as linear ones, whose slopes are then averaged.
 */
#include "Engine/math/Curve.h"

namespace Engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * (u * a + 3 * t * b) + t * t * (3 * u * c + t * d);
}

/// The Bézier parameter at which a weighted segment has covered `progress` of its time.
float ParameterAt(float progress, float outWeight, float inWeight) {
    constexpr float third = 1.0f / 3;
    // Weights of a third space the control points evenly in time, so parameter and progress are
    // equal.
    if (outWeight == third && inWeight == third) return progress;
    float low = 0, high = 1;
    // Bisection: 22 halvings narrow the parameter to about 2.4e-7.
    for (int i = 0; i < 22; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < progress ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Wrapped(float time, float first, float last, Curve::Wrap wrap) {
    // With keys from 1 to 3, time 3.5 loops to 1.5 but ping-pongs to 2.5.
    if (wrap == Curve::Wrap::Loop) return first + Repeat(time - first, last - first);
    if (wrap == Curve::Wrap::PingPong) return first + PingPong(time - first, last - first);
    return time;
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2& point : points) {
        Key key{point.x, point.y};
        // Points that share a time skip the slope, which would divide by zero, and make a jump.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& previous = curve.keys.back();
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            previous.outTangent = key.inTangent = slope;
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve.keys) {
        // The harmonic mean of the two slopes never overshoots the points.
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 1.5. Opposite signs give 0, as does the untouched zero slope on the
        // outer side of an end key.
        const float slope = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
        key.inTangent = key.outTangent = slope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float first = keys.front().time, last = keys.back().time;
    if (time < first || time > last)
        time = Wrapped(time, first, last, time < first ? before : after);
    if (time <= first) return keys.front().value;
    // Negated so that a NaN time stops here too; the search below would return the end iterator
    // for it.
    if (!(time < last)) return keys.back().value;

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key &from = next[-1], &to = *next;
    // An infinite slope would spoil the arithmetic below, so the value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = ParameterAt((time - from.time) / span, from.outWeight, to.inWeight);
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  to.value - to.inTangent * to.inWeight * span, to.value, t);
}

}  // namespace Engine
