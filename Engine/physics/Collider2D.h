#pragma once

#include "Engine/physics/Collider.h"

namespace Engine {

/// A shape in the xy plane. Its object's z only orders what queries find.
class Collider2D : public ColliderBase {
public:
    /// The nearest body on or above the object, or none.
    Handle<Body2D> AttachedBody() const { return FindBody().As<Body2D>(); }
    bool Contains(Vec2 point) const;

protected:
    explicit Collider2D(Shape shape) : ColliderBase(Dimensions::Two, std::move(shape)) {}
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 centre = {})
        : Collider2D({Shape::Kind::Box, Vec3(centre, 0), Vec3(size, 0)}) {}

    Vec2 Size() const { return Vec2(Form().size); }
    void SetSize(Vec2 size) { Reshape().size = Vec3(size, 0); }
};

/// Stays round under an uneven scale, by taking the largest.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 centre = {})
        : Collider2D({Shape::Kind::Ball, Vec3(centre, 0), Vec3(Vec2(2 * radius), 0)}) {}

    float Radius() const { return Form().size.x / 2; }
    void SetRadius(float radius) { Reshape().size = Vec3(Vec2(2 * radius), 0); }
};

/// A box of `size` whose two shorter sides are half circles.
class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = {1, 2}, Vec2 centre = {})
        : Collider2D({Shape::Kind::Capsule, Vec3(centre, 0), Vec3(size, 0)}) {}

    Vec2 Size() const { return Vec2(Form().size); }
    void SetSize(Vec2 size) { Reshape().size = Vec3(size, 0); }
};

/// The inside of an outline that does not cross itself. It may have hollows and run either way.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(const std::vector<Vec2>& outline);

    void SetPoints(const std::vector<Vec2>& outline);
};

/// A line through points, solid from both sides: for walls and ramps. Two lines never collide.
class EdgeCollider2D : public Collider2D {
public:
    explicit EdgeCollider2D(const std::vector<Vec2>& points, bool closed = false);

    void SetPoints(const std::vector<Vec2>& points, bool closed = false);
};

}  // namespace Engine
