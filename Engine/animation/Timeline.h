#pragma once

#include <functional>
#include <vector>

#include "Engine/math/Curve.h"
#include "Engine/scene/Object.h"

namespace Engine {

/// A key-frame clip: curves over seconds, each driving one property of one object.
///
///     Timeline chop;
///     chop.Position(knife, {{0, raised}, {0.08f, down}, {0.25f, raised}});
class Timeline {
public:
    struct Key {
        float time;
        Vec3 value;
    };
    /// In rising order of time. The motion passes through each, and rests where it turns round.
    using Keys = std::vector<Key>;

    bool loops = false;

    /// All local. Angles are blended as plain numbers, so they may make whole turns.
    Timeline& Position(Handle<Object> object, const Keys& keys);
    Timeline& Angles(Handle<Object> object, const Keys& keys);
    Timeline& Scale(Handle<Object> object, const Keys& keys);
    /// Hands the curve's value to `use`, while `object` exists.
    Timeline& Number(Handle<Object> object, Curve curve, std::function<void(Object&, float)> use);

    /// The time of the last key.
    float Length() const { return length; }
    /// Poses the objects as they are at `seconds`.
    void Apply(float seconds) const;

private:
    struct Track {
        Handle<Object> object;
        std::function<void(Object&, float seconds)> apply;
    };

    Timeline& Vector(Handle<Object> object, const Keys& keys, Object& (Object::*set)(Vec3));

    std::vector<Track> tracks;
    float length = 0;
};

}  // namespace Engine
