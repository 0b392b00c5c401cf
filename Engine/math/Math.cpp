/*
 * Implements the scalar, vector and rotation helpers, with templates shared by the overloads for
 * different types. Vectors no longer than `tiny` normalise to exactly zero, and the projection and
 * rotation functions test for or rely on that zero instead of dividing by a tiny length. Rotations
 * are mostly built from `AngleAxis`, and radians appear only around trigonometric calls.
 */
#include "Engine/math/Math.h"

#include <stb_perlin.h>

namespace Engine {
namespace {

constexpr float tiny = 1e-6f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = Length(v);
    return length > tiny ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <class V>
V StepTowards(V from, V to, float maxStep) {
    // Landing exactly on `to` within the last step prevents overshoot and jitter around it.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps `omega` finite when `smoothTime` is zero or negative.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    // This is the spring's exact solution over the step, not an approximation, so long frames stay
    // stable. The caller must keep `velocity` between calls.
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

/// Rounding can leave an angle a hair under zero, which must read as 0 and not as 360.
float PositiveDegrees(double radians) {
    const double degrees = radians * (180 / 3.141592653589793);
    // -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // A reversed range works too: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards: -30 in 360 gives 330. The clamp
    // catches rounding at either end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // With length 5, 7 lies 2 past the turn and gives 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Noise(float x, float y, float z) {
    // Perlin noise is zero at whole-number coordinates, so sampling only there always gives 0.5.
    return Clamp01(0.5f + 0.6f * stb_perlin_noise3(x, y, z, 0, 0, 0));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 direction = Normalized(v);
    if (direction == Vec3(0)) return Axis::right;
    // Projecting an axis nearly parallel to `v` would leave almost nothing, so +y replaces +x when
    // `v` is within about 26 degrees of the x axis.
    return Normalized(ProjectOnPlane(std::abs(direction.x) < 0.9f ? Axis::right : Axis::up, v));
}

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(Vec2 from, Vec2 to) {
    return std::abs(SignedAngle(from, to));
}

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // `atan2` needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = to * Inverse(from);
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn, at most 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::forward);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Opposite vectors have a zero cross product, which `Sign` counts as positive, so they give
    // 180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) *
           AngleAxis(degrees.z, Axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2].x, m[2].z);
    const float x = PositiveDegrees(std::atan2(-m[2].y, cosX));
    // With x near ±90, y and z turn about the same line and cannot be told apart.
    if (cosX < 1e-4) return {x, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, PositiveDegrees(std::atan2(m[2].x, m[2].z)),
            PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // There is no sideways axis when `forward` is parallel to `up` or either is zero, so `up` is
    // ignored.
    if (x == Vec3(0)) return FromToRotation(Axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite vectors have no cross product, but a half turn about any perpendicular axis joins
    // them. For equal directions the angle is 0, so the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? Perpendicular(from) : axis);
}

Quat Mix(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here, so the division never sees a zero angle. A negative
    // `maxDegrees` turns away from `to`.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Mix(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, applies the scale along the object's own axes before the
    // rotation.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace Engine
