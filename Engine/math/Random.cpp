/*
 * Every draw here comes from `Next`, which advances one 64-bit state, so a seed and the same order
 * of calls repeat the same results.
 */
#include "Engine/math/Random.h"

namespace Engine {

// SplitMix64.
uint64_t Dice::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Dice::Value() {
    // The top 24 bits fit a float exactly, and both 0 and 1 can come up.
    return static_cast<float>(Next() >> 40) / float((1 << 24) - 1);
}

int Dice::Range(int from, int to) {
    // `to` is excluded, in reversed ranges too: from 5 to 2 gives 5, 4 or 3. The 64-bit span
    // cannot overflow.
    const int64_t span = int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec2 Dice::InsideCircle() {
    const Vec2 direction = Direction(Range(0.0f, 360.0f));
    // Area grows with the radius squared, so without the root points would crowd the centre.
    return direction * std::sqrt(Value());
}

Vec3 Dice::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 Dice::OnSphere() {
    const float z = Range(-1.0f, 1.0f);
    // Slices of equal height cover equal areas of a sphere, so an even z spreads points evenly.
    return {Direction(Range(0.0f, 360.0f)) * std::sqrt(1 - z * z), z};
}

Quat Dice::Rotation() {
    const Quat aim = FromToRotation(Axis::forward, OnSphere());
    // Rolls about +z first, then aims it.
    return aim * AngleAxis(Range(0.0f, 360.0f), Axis::forward);
}

Dice& Random() {
    static Dice dice;
    return dice;
}

void SeedRandom(uint64_t seed) {
    Random() = Dice(seed);
}

}  // namespace Engine
