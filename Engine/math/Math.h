// Numbers, vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are in
// degrees. Every function gives a finite answer for zero vectors and empty or reversed ranges.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace Axis

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Below `min` gives `min`, otherwise above `max` gives `max`; `min` may exceed `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Blends numbers, vectors or colours; `t` may leave 0..1.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Blends with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
/// Rises smoothly from 0 at `from` to 1 at `to`.
float SmoothStep(float from, float to, float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
/// Smooth noise in 0..1 with features about one unit across.
float Noise(float x, float y = 0, float z = 0);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Some unit vector at a right angle to `v`.
Vec3 Perpendicular(Vec3 v);
/// The unit vector at `degrees` counter-clockwise from +x.
Vec2 Direction(float degrees);
/// Follows `target` like a critically damped spring that takes about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
bool IsFinite(Vec3 v);

/// The unsigned angle, 0..180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// Counter-clockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive when `AngleAxis(angle, axis)` turns `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in 0..360. At x = ±90 the whole turn is given to y.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The shortest arc at constant speed; `t` may leave 0..1.
Quat Mix(const Quat& from, const Quat& to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) {
    return Vec3(m * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& m, Vec3 vector) {
    return Vec3(m * Vec4(vector, 0));
}

}  // namespace Engine
