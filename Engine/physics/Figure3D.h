#pragma once

#include <map>

#include "Engine/physics/Solver.h"

class btCollisionShape;
class btConvexShape;

namespace Engine {

/// A shape in space, as Bullet holds it. Private to the physics module.
class Figure3D : public Figure {
public:
    /// How the shape's volume is spread.
    struct Bulk {
        float volume = 0;
        Vec3 centre;
        /// The mean of the outer product of each point's offset from `centre` with itself.
        glm::mat3 spread;
    };

    /// Makes figures. What is costly to work out from points or triangles is shared among them.
    class Maker {
    public:
        std::shared_ptr<Figure> Make(const ColliderBase::Shape& shape, Vec3 scale);

        class Model;

    private:
        std::map<std::pair<const void*, uint64_t>, std::weak_ptr<Model>> models;
    };

    /// The shape without its hollows.
    virtual btConvexShape& Convex() const = 0;
    /// The shape as it is.
    virtual btCollisionShape& Exact() const;
    virtual Bulk Measure() const = 0;

    Bounds BoundsAt(const Pose& pose) const override;
    std::optional<Hit> Cast(const Pose& pose, const Ray& ray, float length) const override;
    bool Overlaps(const Pose& pose, const Figure& other, const Pose& otherPose) const override;
    Vec3 Nearest(const Pose& pose, Vec3 point) const override;

private:
    /// The ray and the hit's normal are in the figure's own space.
    virtual std::optional<Hit> CastLocal(const Ray& ray, float length) const = 0;
};

}  // namespace Engine
