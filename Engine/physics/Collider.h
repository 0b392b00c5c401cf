#pragma once

#include <memory>

#include "Engine/math/Geometry.h"
#include "Engine/physics/Body.h"

namespace Engine {

class Mesh;
struct MeshData;
struct ColliderState;

/// What `Collider` and `Collider2D` share: a shape that follows its object's pose, scale and layer.
/// With no body on or above its object it stands still, though it may be moved. Setters chain, and
/// work at any time.
class ColliderBase : public Component {
public:
    /// A trigger stops nothing; it only reports what overlaps it.
    bool IsTrigger() const { return trigger; }
    ColliderBase& SetTrigger(bool value = true);
    /// 0 is ice, 1 is rubber; 0.5 unless set. A contact has the geometric mean of the two.
    float Friction() const { return friction; }
    ColliderBase& SetFriction(float value);
    /// The share of the speed that comes back, 0..1. A contact has the greater of the two.
    float Bounce() const { return bounce; }
    ColliderBase& SetBounce(float value);
    /// Where the shape's origin is in the object's space.
    Vec3 Centre() const { return shape.centre; }
    ColliderBase& SetCentre(Vec3 value);

    /// Empty while the collider is not live or is scaled to nothing.
    Bounds WorldBounds() const;
    /// The object of the collider's body, or its own when it has none.
    Object& BodyObject() const;
    Dimensions Space() const { return dimensions; }

    /// The form in the object's space, as the simulation reads it.
    struct Shape {
        enum class Kind { Box, Ball, Capsule, Hull, Triangles, Polygon, Line };

        Kind kind = Kind::Box;
        Vec3 centre{};
        /// The whole extent; a capsule lies along the longest axis.
        Vec3 size{1};
        std::shared_ptr<const std::vector<Vec3>> points{};
        std::shared_ptr<const MeshData> triangles{};
        /// Tells apart the states of triangles that have been edited.
        uint64_t revision = 0;
    };

protected:
    ColliderBase(Dimensions dimensions, Shape shape)
        : dimensions(dimensions), shape(std::move(shape)) {}

    const Shape& Form() const { return shape; }
    /// The shape, to be changed now.
    Shape& Reshape();
    Handle<BodyBase> FindBody() const;
    /// The simulation's record, up to date; null when the collider is not live or has no extent.
    const ColliderState* Current() const;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnHierarchyChanged() override;

    Dimensions dimensions;
    Shape shape;
    bool trigger = false;
    float friction = 0.5f;
    float bounce = 0;
    /// The simulation's record, while the collider is live.
    Transient<ColliderState*> live;
};

/// A shape in space.
class Collider : public ColliderBase {
public:
    /// The nearest body on or above the object, or none.
    Handle<Body> AttachedBody() const { return FindBody().As<Body>(); }
    /// The nearest point of the shape; `point` itself when that is inside.
    Vec3 NearestPoint(Vec3 point) const;

protected:
    explicit Collider(Shape shape) : ColliderBase(Dimensions::Three, std::move(shape)) {}
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {})
        : Collider({Shape::Kind::Box, centre, size}) {}

    Vec3 Size() const { return Form().size; }
    void SetSize(Vec3 size) { Reshape().size = size; }
};

/// Stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {})
        : Collider({Shape::Kind::Ball, centre, Vec3(2 * radius)}) {}

    float Radius() const { return Form().size.x / 2; }
    void SetRadius(float radius) { Reshape().size = Vec3(2 * radius); }
};

/// A rod with round ends. `length` includes them; `axis` is `Axis::right`, `up` or `forward`.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float length = 2, Vec3 axis = Axis::up,
                             Vec3 centre = {});

    void SetSize(float radius, float length, Vec3 axis = Axis::up);
};

/// The tightest shape without hollows around some points. A dense mesh is simplified.
class ConvexCollider : public Collider {
public:
    explicit ConvexCollider(const std::vector<Vec3>& points);
    explicit ConvexCollider(const MeshData& mesh);
    explicit ConvexCollider(const std::shared_ptr<Mesh>& mesh);

    void SetPoints(const std::vector<Vec3>& points);
};

/// The very triangles of a mesh, hollows and all; rays meet their fronts and report the UV. On a
/// body that is not kinematic it collides as the mesh's convex shape.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<Mesh> mesh = {});
    explicit MeshCollider(const MeshData& mesh);

    /// None when the collider was made from bare triangles.
    const std::shared_ptr<Mesh>& SharedMesh() const { return source; }
    /// Call it again after editing the mesh.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> source;
};

}  // namespace Engine
