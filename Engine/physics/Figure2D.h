#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

#include "Engine/physics/Solver.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vec3 v) {
    return {v.x, v.y};
}
inline b2Transform ToBox2D(const Pose& pose) {
    return {ToBox2D(pose.position), b2Rot(pose.Heading())};
}
inline Vec3 FromBox2D(b2Vec2 v) {
    return {v.x, v.y, 0};
}

/// A flat shape, cut into the convex parts that Box2D knows. Private to the physics module.
class Figure2D final : public Figure {
public:
    using Part = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

    /// None for a shape with no extent.
    static std::shared_ptr<Figure> Make(const ColliderBase::Shape& shape, Vec2 scale);
    static const b2Shape& ShapeOf(const Part& part);

    explicit Figure2D(std::vector<Part> parts) : parts(std::move(parts)) {}

    /// The parts for a body in whose space the figure lies at `offset`.
    std::vector<Part> PartsAt(const Pose& offset) const;

    Bounds BoundsAt(const Pose& pose) const override;
    /// A ray that leaves the plane pierces the figure; one within it meets its outline.
    std::optional<Hit> Cast(const Pose& pose, const Ray& ray, float length) const override;
    bool Overlaps(const Pose& pose, const Figure& other, const Pose& otherPose) const override;
    Vec3 Nearest(const Pose& pose, Vec3 point) const override;

private:
    bool Contains(const b2Transform& at, b2Vec2 point) const;

    std::vector<Part> parts;
};

}  // namespace Engine
