#pragma once

#include "Engine/scene/Object.h"

namespace Headless {

using namespace Engine;

/// A place to put a finger. Two numbers are 0..1 from the screen's bottom left; a world point, an
/// object or a component is where the main camera (or its canvas) shows it now.
struct Spot {
    Spot(float x, float y) : position(x, y) {}
    Spot(Vec2 position) : position(position) {}
    Spot(float x, float y, float z) : Spot(Vec3(x, y, z)) {}
    Spot(Vec3 worldPoint);
    Spot(const Object& object);
    Spot(const Component& component) : Spot(component.Owner()) {}
    template <class T>
    Spot(const Handle<T>& target) : Spot(*target) {}

    /// The same, moved by a fraction of the screen.
    Spot operator+(Vec2 offset) const { return position + offset; }

    Vec2 position;
};

}  // namespace Headless
