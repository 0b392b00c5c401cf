#include "Engine/animation/Ease.h"

#include "Engine/math/Math.h"

namespace Engine {
namespace {

/// A ball dropped from 0 onto 1: half a parabola, then three hops, each half as long as the last.
float Drop(float t) {
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

/// The slow start of a family; its other two forms are reflections of this one.
float SlowStart(Ease family, float t) {
    constexpr float tenthOvershoot = 1.70158f;
    switch (family) {
        case Ease::SineIn:
            return 1 - std::cos(t * pi / 2);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuartIn:
            return t * t * t * t;
        case Ease::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Ease::BackIn:
            return t * t * (t + tenthOvershoot * (t - 1));
        case Ease::BounceIn:
            return 1 - Drop(1 - t);
        default:
            return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::SineIn)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return SlowStart(family, t);
    if (form == 1) return 1 - SlowStart(family, 1 - t);
    return t < 0.5f ? SlowStart(family, 2 * t) / 2 : 1 - SlowStart(family, 2 - 2 * t) / 2;
}

Curve EaseCurve(Ease ease, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        points.emplace_back(t, Eased(ease, t));
    }
    return Curve::Linear(points);
}

}  // namespace Engine
