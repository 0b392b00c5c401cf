/*
 * Turns keys and curves into tracks, each a function that samples its curves and writes to one
 * object. `Apply` runs them in the order they were added, so the later of two tracks on the same
 * property wins. No clock is kept here: the caller chooses the time and may jump about freely.
 */
#include "Engine/animation/Timeline.h"

#include <array>

namespace Engine {

Timeline& Timeline::Position(Handle<Object> object, const Keys& keys) {
    return Vector(object, keys, &Object::SetLocalPosition);
}

Timeline& Timeline::Angles(Handle<Object> object, const Keys& keys) {
    return Vector(object, keys, &Object::SetLocalEuler);
}

Timeline& Timeline::Scale(Handle<Object> object, const Keys& keys) {
    return Vector(object, keys, &Object::SetLocalScale);
}

// Splits the keys into one curve per axis, then samples the three together for a single call of
// `set`.
Timeline& Timeline::Vector(Handle<Object> object, const Keys& keys, Object& (Object::*set)(Vec3)) {
    if (keys.empty()) return *this;
    std::array<Curve, 3> curves;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vec2> points;
        for (const Key& key : keys) points.emplace_back(key.time, key.value[axis]);
        curves[axis] = Curve::Smooth(points);
    }
    // Only the last key is looked at, hence the rising order: keys at 0, 0.08 and 0.25 give 0.25.
    length = std::max(length, keys.back().time);
    tracks.push_back({object, [curves, set](Object& target, float seconds) {
                          Vec3 value;
                          for (int i = 0; i < 3; ++i) value[i] = curves[i].Evaluate(seconds);
                          (target.*set)(value);
                      }});
    return *this;
}

Timeline& Timeline::Number(Handle<Object> object, Curve curve,
                           std::function<void(Object&, float)> use) {
    if (curve.IsEmpty()) return *this;
    length = std::max(length, curve.keys.back().time);
    tracks.push_back({object, [curve, use](Object& target, float seconds) {
                          use(target, curve.Evaluate(seconds));
                      }});
    return *this;
}

void Timeline::Apply(float seconds) const {
    for (const Track& track : tracks) {
        // A track whose object is gone is skipped, and the rest still run.
        if (track.object) track.apply(*track.object, seconds);
    }
}

}  // namespace Engine
