/*
 * Describes solids by a function that gives the distance from a point to the surface, negative
 * inside, along with a box around them. The makers capture their measures by value, and `Moved`,
 * `Turned` and `Paired` wrap a copy of the function they start from, so a result does not depend
 * on the solid it came from. They change the point asked about instead of the shape, which is why
 * they apply the opposite movement.
 */
#include "Art/meshes/Clay.h"

namespace Art::Shapes {
namespace {

/// The distance to a rounded corner, from the distances beyond the two faces that meet there.
float Corner(Vec2 beyond, float rounding) {
    // With rounding 0.2, distances of -0.5 and -0.3 become -0.3 and -0.1, and the result is -0.1 -
    // 0.2 = -0.3, the nearer face. When both are positive, the length measures from the centre of
    // the rounding.
    const Vec2 q = beyond + rounding;
    return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
}

/// A straight stretch of a limb.
struct Bone {
    Vec3 from;
    Vec3 to;
    float radius;
    float endRadius;

    float DistanceTo(Vec3 point) const {
        const Vec3 axis = to - from, offset = point - from;
        // The small term lets a bone of length 0 pass as a ball.
        const float length = Length(axis) + 1e-9f;
        const float along = Dot(offset, axis) / length;
        // Rounding can take the difference slightly below 0, where the root would fail.
        const float away = std::sqrt(std::max(0.0f, LengthSquared(offset) - along * along));
        // The nearest of the balls that sweep the taper lies a little towards its thick end.
        const float taper = Clamp((endRadius - radius) / length, -0.99f, 0.99f);
        // For a bone of length 2 whose radius falls from 1 to 0, the taper is -0.5. A point beside
        // the middle, 1 away from the axis, moves from 0.5 to about 0.21, and the distance is 0.37
        // instead of 0.5.
        const float t = Clamp01((along + away * taper / std::sqrt(1 - taper * taper)) / length);
        return Length(offset - axis * t) - Mix(radius, endRadius, t);
    }
};

}  // namespace

Solid Solid::Ball(Vec3 centre, float radius) {
    return {[=](Vec3 p) { return Distance(p, centre) - radius; },
            Bounds::Around(centre, Vec3(2 * radius))};
}

Solid Solid::Egg(Vec3 centre, Vec3 radii) {
    return {
        [=](Vec3 p) {
            const Vec3 q = (p - centre) / radii;
            const float level = Length(q), slope = Length(q / radii);
            // The excess of the scaled length over 1, divided by how fast that length grows here.
            // It is exact for equal radii and an estimate otherwise. At the centre there is no
            // slope, and the shortest radius serves.
            return slope > 0 ? level * (level - 1) / slope : -std::min({radii.x, radii.y, radii.z});
        },
        Bounds::Around(centre, 2.0f * radii)};
}

Solid Solid::Limb(Vec3 from, Vec3 to, float radius, std::optional<float> endRadius) {
    // Two points are too few for `Spline3` to bend, so this gives a single straight bone.
    return Strand({from, to}, radius, endRadius);
}

Solid Solid::Strand(const Path& points, float radius, std::optional<float> endRadius) {
    const Path path = Spline3(points, Ends::Open, 0.6f);
    std::vector<float> along(path.size());
    for (size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + Distance(path[i - 1], path[i]);
    const auto radiusAt = [&](size_t i) {
        // The radius changes with the length travelled, not the number of points, and neighbouring
        // bones agree on it where they meet.
        return Mix(radius, endRadius.value_or(radius), InverseLerp(0, along.back(), along[i]));
    };
    std::vector<Bone> bones;
    Bounds bounds;
    for (size_t i = 0; i < path.size(); ++i) {
        bounds.Include(Bounds::Around(path[i], Vec3(2 * radiusAt(i))));
        if (i > 0) bones.push_back({path[i - 1], path[i], radiusAt(i - 1), radiusAt(i)});
    }
    return {[bones = std::move(bones)](Vec3 p) {
                float nearest = 1e9f;
                for (const Bone& bone : bones) nearest = std::min(nearest, bone.DistanceTo(p));
                return nearest;
            },
            bounds};
}

Solid Solid::Block(Vec3 centre, Vec3 size, float rounding) {
    return {
        [=](Vec3 p) {
            // The same reckoning as in `Corner`, for three faces; `size` includes the rounding.
            const Vec3 q = glm::abs(p - centre) - size / 2.0f + rounding;
            return Length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - rounding;
        },
        Bounds::Around(centre, size)};
}

Solid Solid::Drum(Vec3 centre, float radius, float height, float rounding) {
    return {
        [=](Vec3 p) {
            p -= centre;
            // Distance from the axis and height reduce the drum to a flat corner, its wall against
            // its lid.
            return Corner({Length(Vec2(p.x, p.z)) - radius, std::abs(p.y) - height / 2}, rounding);
        },
        Bounds::Around(centre, {2 * radius, height, 2 * radius})};
}

Solid Solid::Ring(Vec3 centre, float radius, float tubeRadius) {
    return {[=](Vec3 p) {
                p -= centre;
                // The inner length is the distance from the axis; less `radius`, it is measured
                // from the circle in the middle of the tube.
                return Length(Vec2(Length(Vec2(p.x, p.z)) - radius, p.y)) - tubeRadius;
            },
            Bounds::Around(centre, 2.0f * (Vec3(radius, 0, radius) + tubeRadius))};
}

Solid Solid::Slab(Figure figure, float depth, float rounding) {
    const Rect extent = Extent(figure);
    return {
        [=, figure = std::move(figure)](Vec3 p) {
            // Each call walks over every edge of the figure, so its cost grows with the number of
            // points.
            return Corner({SignedDistance(figure, Vec2(p)), std::abs(p.z) - depth / 2}, rounding);
        },
        {Vec3(extent.min, -depth / 2), Vec3(extent.max, depth / 2)}};
}

Solid Solid::Moved(Vec3 offset) const {
    return {[offset, inner = distance](Vec3 p) { return inner(p - offset); },
            {bounds.min + offset, bounds.max + offset}};
}

Solid Solid::Turned(Vec3 degrees) const {
    const Vec3 centre = bounds.Centre();
    // The point is turned back about the middle of the box, not the origin, so a solid that has
    // been moved turns in place.
    const glm::mat3 back = glm::mat3_cast(Inverse(Euler(degrees)));
    return {[=, inner = distance](Vec3 p) { return inner(centre + back * (p - centre)); },
            Bounds::Around({}, bounds.Size()).Transformed(Compose(centre, Euler(degrees)))};
}

Solid Solid::Paired() const {
    Bounds both = bounds;
    both.Include(bounds.Transformed(Compose({}, {}, {-1, 1, 1})));
    return {[inner = distance](Vec3 p) {
                // The smaller distance joins the solid to its mirror image across x = 0; where the
                // two overlap they merge.
                return std::min(inner(p), inner({-p.x, p.y, p.z}));
            },
            both};
}

}  // namespace Art::Shapes
