#pragma once

#include <cstdint>
#include <vector>

#include "Engine/math/Math.h"

namespace Engine {

/// A colour as a painter would pick it: sRGB, 0..1, straight alpha. Shaders linearise it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// Hue, saturation and value are all 0..1.
    static Color FromHsv(Vec3 hsv, float alpha = 1);
    static Color FromVector(Vec4 v) { return {v.r, v.g, v.b, v.a}; }

    Vec3 Hsv() const;
    Vec4 Vector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Moved towards white by `amount`, 0..1.
    Color Lighter(float amount) const;
    /// Moved towards black by `amount`, 0..1.
    Color Darker(float amount) const;

    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
}

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
}  // namespace Colors

/// A colour as an image stores it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
    bool operator==(const Pixel&) const = default;
};

/// Colours along 0..1, blended between stops given in rising order. White when it has none.
struct Gradient {
    struct Stop {
        float time;
        Color color;
    };
    std::vector<Stop> stops;

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    Color Evaluate(float time) const;
};

}  // namespace Engine
