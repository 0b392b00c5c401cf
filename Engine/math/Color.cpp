/*
 * Converts colours between RGB, HSV and bytes, and samples gradients; hue is a fraction of a full
 * turn in both HSV directions.
 */
#include "Engine/math/Color.h"

namespace Engine {

Color Color::FromHsv(Vec3 hsv, float alpha) {
    const Vec3 phase = glm::fract(hsv.x + Vec3(0, 2, 1) / 3.0f);
    // Hue 1/3 gives phases 1/3, 0 and 2/3, which fold to 0, 1 and 0: pure green.
    const Vec3 hue = glm::clamp(glm::abs(phase * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    return FromVector(Vec4(Mix(Vec3(1), hue, hsv.y) * hsv.z, alpha));
}

Vec3 Color::Hsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    if (range <= 0 || high <= 0) return {0, 0, high};
    const float sector = high == r   ? (g - b) / range
                         : high == g ? 2 + (b - r) / range
                                     : 4 + (r - g) / range;
    // A red leaning to blue has a negative sector, so (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    return {Repeat(sector / 6, 1), range / high, high};
}

Color Color::Lighter(float amount) const {
    return Lerp(*this, Colors::white.WithAlpha(a), amount);
}
Color Color::Darker(float amount) const {
    return Lerp(*this, Colors::black.WithAlpha(a), amount);
}

Pixel Pixel::From(Color color) {
    const auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Colors::white;
    // Finds the first stop strictly after `time`, so at a time shared by several stops the last
    // one given wins.
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return next->color;
    const auto previous = next - 1;
    if (next == stops.end()) return previous->color;
    return Lerp(previous->color, next->color, InverseLerp(previous->time, next->time, time));
}

}  // namespace Engine
