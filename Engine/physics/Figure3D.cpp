/*
 * Builds solid and hollow shapes for Bullet and answers rays, overlaps and nearest points about
 * them. Maker::Make turns simple kinds into figures of their own, and points and meshes into
 * ModelFigures, which share one Model per piece of data whatever their scale. Hulls and triangle
 * trees are worked out on first use and kept. Rays are solved in the figure's own space, while
 * overlaps and nearest points go through Bullet's GJK, which measures between cores without their
 * margins, so the margins have to be accounted for afterwards.
 */
#include "Engine/physics/Figure3D.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "Engine/physics/BulletMath.h"
#include "Engine/render/MeshData.h"

namespace Engine {
namespace {

using Kind = ColliderBase::Shape::Kind;
using Hit = Figure::Hit;

/// Nothing is thinner than this, and what is nowhere thicker does not exist.
constexpr float thinnest = 5e-4f;
constexpr int mostCorners = 128;

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

/// Bullet rounds edges by this much, and is at its fastest while overlaps stay within it.
float RoundingFor(Vec3 size) {
    // The two minus signs pick the smallest side. A size of (0.1, 2, 3) gets 0.004, one of (1, 2,
    // 3) the full 0.02.
    return std::min(0.02f, -Largest(-size) * 0.04f);
}

glm::mat3 Diagonal(Vec3 v) {
    return {v.x, 0, 0, 0, v.y, 0, 0, 0, v.z};
}

/// The points whose dot product with `normal` is at most `offset`.
struct HalfSpace {
    Vec3 normal;
    float offset;
};

// Clips the ray against one side after another: the last side crossed inwards is the hit, unless a
// side is crossed outwards before that. A ray that starts within all sides has no hit. For a cube
// of side 2 and a ray from (-3, 0, 0) along x, the left side gives entry 2 and the right side exit
// 4, so the hit is at 2.
std::optional<Hit> Enter(std::span<const HalfSpace> sides, Vec3 origin, Vec3 direction,
                         float length) {
    std::optional<Hit> entry;
    for (const auto& [normal, offset] : sides) {
        const float height = Dot(normal, origin) - offset, descent = -Dot(normal, direction);
        if (descent <= 0 && height > 0) return {};
        if (descent < 0) length = std::min(length, height / descent);
        if (descent > 0 && height >= 0 && (!entry || height / descent > entry->distance)) {
            entry = {height / descent, normal};
        }
    }
    return entry && entry->distance <= length ? entry : std::nullopt;
}

/// Where a line first comes within `radius` of the origin; `direction` may have any length.
std::optional<float> ComeWithin(Vec3 origin, Vec3 direction, float radius) {
    // `speed` is the squared length of the direction. From (-5, 0, 0) with direction (2, 0, 0) and
    // radius 1, `closest` is 2.5 and 0.5 is taken off, giving 2. A negative result lies behind the
    // start, which the caller must sort out.
    const float speed = LengthSquared(direction);
    if (speed < 1e-12f) return {};
    const float closest = -Dot(origin, direction) / speed;
    const float inside = radius * radius - LengthSquared(origin + direction * closest);
    return inside < 0 ? std::nullopt : std::optional(closest - std::sqrt(inside / speed));
}

/// Hands each triangle that Bullet finds to a function.
template <class Visit>
struct TriangleVisitor : btTriangleCallback {
    Visit visit;

    explicit TriangleVisitor(Visit visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int index) override { visit(corners, index); }
};

/// The nearest points of two shapes' cores, or none where those overlap.
std::optional<std::pair<btVector3, btVector3>> CoreGap(const btConvexShape& a,
                                                       const btTransform& atA,
                                                       const btConvexShape& b,
                                                       const btTransform& atB) {
    btGjkEpaSolver2::sResults result;
    // Bullet leaves the margins out here: a ball is its centre and a capsule its middle line.
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, {1, 0, 0}, result)) return {};
    return std::pair(result.witnesses[0], result.witnesses[1]);
}

bool Touch(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
           const btTransform& atB) {
    const auto gap = CoreGap(a, atA, b, atB);
    return !gap || gap->first.distance(gap->second) < a.getMargin() + b.getMargin();
}

/// The outermost points in a symmetrical spray of directions, which is dense around the axes so
/// that flat tops, bottoms and sides stay flat.
std::vector<Vec3> Outermost(const std::vector<Vec3>& points, Vec3 size) {
    // The steps of 0.01 lean slightly to each side of an axis, so that a flat top yields several
    // of its corners, where the axis itself would yield just one.
    constexpr std::array steps{-1.0f, -0.42f, -0.01f, 0.01f, 0.42f, 1.0f};
    std::vector<Vec3> kept;
    for (int i = 0; i < 6 * 6 * 6; ++i) {
        const Vec3 towards(steps[i % 6], steps[i / 6 % 6], steps[i / 36]);
        if (Largest(glm::abs(towards)) < 1) continue;
        // One spray suits the points as they are, the other as if they were stretched to a cube.
        for (const Vec3& direction : {towards, towards / size}) {
            kept.push_back(std::ranges::max(points, {}, [&](Vec3 p) { return Dot(p, direction); }));
        }
    }
    return kept;
}

/// The convex shape around some points.
struct Hull {
    std::vector<Vec3> corners;
    std::vector<HalfSpace> sides;
    Figure3D::Bulk bulk;

    Hull(std::vector<Vec3> points, Vec3 size) {
        // A flat cloud has no volume, so a copy of all points is added a little farther along each
        // flat axis: a square of four points becomes a slab of eight.
        for (int axis = 0; axis < 3; ++axis) {
            if (size[axis] >= thinnest) continue;
            for (size_t i = 0, count = points.size(); i < count; ++i) {
                points.emplace_back(Vec3(points[i]))[axis] += thinnest;
            }
        }
        if (points.size() > mostCorners) points = Outermost(points, size + thinnest);
        btConvexHullComputer hull;
        hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

        Vec3 middle;
        for (int i = 0; i < hull.vertices.size(); ++i) {
            corners.push_back(points[hull.original_vertex_index[i]]);
            middle += corners.back() / float(hull.vertices.size());
        }
        bulk.spread = glm::mat3(0);
        for (int i = 0; i < hull.faces.size(); ++i) AddFace(hull.edges[hull.faces[i]], middle);
        bulk.volume = std::max(bulk.volume, 1e-15f);
        bulk.centre /= bulk.volume;
        // Until here all sums are relative to `middle`. Taking off the outer product of the centre
        // shifts the spread to the centre itself, so this has to come before `middle` is added to
        // the centre.
        bulk.spread = bulk.spread / bulk.volume - glm::outerProduct(bulk.centre, bulk.centre);
        bulk.centre += middle;
    }

    /// Adds a side, and to the sums in `bulk` the pyramid between it and `middle`.
    void AddFace(const btConvexHullComputer::Edge& first, Vec3 middle) {
        const Vec3 a = corners[first.getSourceVertex()] - middle;
        Vec3 area;
        // Fans the face out into triangles from `a`; each forms a tetrahedron with `middle` as its
        // apex. As `middle` lies inside the hull, the tetrahedra fill it without overlap, and
        // absolute volumes can simply be added. The last edge leads back to `a` and adds nothing.
        for (auto* edge = first.getNextEdgeOfFace(); edge != &first;
             edge = edge->getNextEdgeOfFace()) {
            const Vec3 b = corners[edge->getSourceVertex()] - middle;
            const Vec3 c = corners[edge->getTargetVertex()] - middle;
            const float volume = std::abs(Dot(a, Cross(b, c))) / 6;
            area += Cross(b - a, c - a);
            bulk.volume += volume;
            bulk.centre += (a + b + c) * (volume / 4);
            // A tetrahedron with one corner at the origin contributes a twentieth of its volume
            // times the outer products of the other three corners and of their sum.
            for (const Vec3& p : {a, b, c, a + b + c}) {
                bulk.spread += glm::outerProduct(p, p) * (volume / 20);
            }
        }
        if (LengthSquared(area) < 1e-20f) return;
        // The direction in which Bullet goes round a face does not matter: the sign makes the
        // normal point away from `middle`.
        const Vec3 normal = glm::normalize(area) * Sign(Dot(area, a));
        float offset = -infinity;
        // Measured over all corners, not just those of this face, so that rounding leaves none of
        // them outside; `corners` must therefore be complete before the first face is added.
        for (const Vec3& corner : corners) offset = std::max(offset, Dot(normal, corner));
        sides.push_back({normal, offset});
    }
};

}  // namespace

/// Points or triangles at scale 1, with what has been worked out from them so far.
class Figure3D::Maker::Model {
public:
    Bounds bounds;

    explicit Model(const ColliderBase::Shape& shape) : source(shape) {
        if (shape.points) points = *shape.points;
        if (shape.triangles) {
            indices = shape.triangles->indices;
            for (const Vertex& vertex : shape.triangles->vertices) {
                points.push_back(vertex.position);
                uvs.push_back(vertex.uv);
            }
        }
        for (const Vec3& point : points) bounds.Include(point);
    }

    bool HasTriangles() const { return indices.size() >= 3; }

    const Hull& Wrapping() { return hull ? *hull : hull.emplace(points, bounds.Size()); }

    btBvhTriangleMeshShape& Surface() {
        if (surface) return *surface;
        // Bullet reads straight from `indices` and `points` without copying, so neither may change
        // once the surface exists. Indices left over after the last whole triangle are ignored.
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
        mesh.m_numVertices = static_cast<int>(points.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
        mesh.m_vertexStride = sizeof(Vec3);
        mesh.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(mesh);
        return surface.emplace(&triangles, true);
    }

    // Solves for the distance t and the weights u and v of the second and third corner. For
    // corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.25, 2) along (0, 0, -1),
    // `facing` is 1, t is 2, and u and v are 0.25.
    std::optional<Hit> CastAtFronts(Vec3 origin, Vec3 direction, float length) {
        std::optional<Hit> hit;
        const btVector3 from = ToBullet(origin), along = ToBullet(direction);
        TriangleVisitor visitor([&](const btVector3* corner, int index) {
            const btVector3 ab = corner[1] - corner[0], ac = corner[2] - corner[0];
            const btVector3 normal = ab.cross(ac), offset = from - corner[0];
            const btScalar facing = -normal.dot(along);
            // Skips triangles seen from behind, and keeps the divisions below from meeting zero
            // for those seen edge-on.
            if (facing <= 0) return;
            const btVector3 swirl = offset.cross(along);
            const auto t = float(normal.dot(offset) / facing);
            const auto u = float(ac.dot(swirl) / facing), v = float(-ab.dot(swirl) / facing);
            // The small slack keeps rays from slipping through between neighbouring triangles.
            if (t < 0 || t > length || std::min({u, v, 1 - u - v}) < -1e-5f) return;
            const uint32_t* at = &indices[3 * index];
            hit = {t, FromBullet(normal.normalized()),
                   uvs[at[0]] * (1 - u - v) + uvs[at[1]] * u + uvs[at[2]] * v};
            // Triangles do not arrive in order of distance, so each hit shortens the reach for the
            // rest, and the last one kept is the nearest.
            length = t;
        });
        Surface().performRaycast(&visitor, from, from + along * length);
        return hit;
    }

private:
    /// Kept so that no other shape's data takes the address by which this model is known.
    ColliderBase::Shape source;
    std::vector<Vec3> points;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    std::optional<Hull> hull;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> surface;
};

namespace {

class BoxFigure final : public Figure3D {
public:
    explicit BoxFigure(Vec3 size) : size(size), shape(ToBullet(size / 2.0f)) {
        // Bullet's box counts the margin inwards, so the box keeps its size.
        shape.setMargin(RoundingFor(size));
    }

    btConvexShape& Convex() const override { return shape; }
    Bulk Measure() const override {
        return {size.x * size.y * size.z, {}, Diagonal(size * size / 12.0f)};
    }

private:
    std::optional<Hit> CastLocal(const Ray& ray, float length) const override {
        std::array<HalfSpace, 6> sides;
        for (int i = 0; i < 6; ++i) {
            sides[i].normal[i / 2] = i % 2 ? 1 : -1;
            sides[i].offset = size[i / 2] / 2;
        }
        return Enter(sides, ray.origin, ray.direction, length);
    }

    Vec3 size;
    mutable btBoxShape shape;
};

/// Everything within a radius of a stretch of one axis: a capsule or, with no stretch, a ball.
class RoundFigure final : public Figure3D {
public:
    RoundFigure(float radius, float stretch, int axis) : radius(radius) {
        // `stretch` is the distance between the centres of the two round ends, as Bullet's
        // capsules count it, and `end` reaches from the middle to one of them.
        end[axis] = stretch / 2;
        if (stretch <= 0) {
            shape = std::make_unique<btSphereShape>(radius);
        } else if (axis == 0) {
            shape = std::make_unique<btCapsuleShapeX>(radius, stretch);
        } else if (axis == 1) {
            shape = std::make_unique<btCapsuleShape>(radius, stretch);
        } else {
            shape = std::make_unique<btCapsuleShapeZ>(radius, stretch);
        }
    }

    btConvexShape& Convex() const override { return *shape; }
    Bulk Measure() const override {
        const float volume = pi * radius * radius * (radius * 4 / 3 + 2 * Length(end));
        return {volume, {}, Diagonal(radius * radius / 5 + end * (end + radius * 1.2f) / 3.0f)};
    }

private:
    std::optional<Hit> CastLocal(const Ray& ray, float length) const override {
        const auto outwards = [this](Vec3 point) { return point - glm::clamp(point, -end, end); };
        if (Length(outwards(ray.origin)) < radius) return {};
        // Is 1 on the axes without stretch and 0 along the stretch, so that multiplying by it
        // flattens the cylinder into a circle. For a ball it is all ones, and the three tests
        // agree.
        const Vec3 across = glm::equal(end, Vec3(0));
        std::optional<Hit> hit;
        for (const auto t : {ComeWithin(ray.origin - end, ray.direction, radius),
                             ComeWithin(ray.origin + end, ray.direction, radius),
                             ComeWithin(ray.origin * across, ray.direction * across, radius)}) {
            if (!t || *t < 0 || *t > length) continue;
            const Vec3 normal = outwards(ray.At(*t));
            // The third test takes the cylinder as endless; beyond the round ends its hits lie
            // farther than the radius from the middle line and are dropped.
            if (Length(normal) > radius + 1e-3f) continue;
            hit = {*t, Normalized(normal)};
            length = *t;
        }
        return hit;
    }

    float radius;
    Vec3 end;
    std::unique_ptr<btConvexShape> shape;
};

/// A model at some scale: its hull or, when `hollow`, its very triangles.
class ModelFigure final : public Figure3D {
public:
    ModelFigure(std::shared_ptr<Maker::Model> model, Vec3 scale, bool hollow)
        : model(std::move(model)), scale(scale), hollow(hollow) {}

    btConvexShape& Convex() const override {
        if (convex) return *convex;
        // Bullet adds the rounding on the outside, so the corners make way for it.
        const Vec3 size = glm::abs(model->bounds.Size() * scale) + thinnest;
        const Vec3 middle = model->bounds.Centre() * scale;
        // With size 1 and rounding 0.02 the factor is 0.96: a corner 0.5 from the middle moves to
        // 0.48, and the margin brings it back to 0.5.
        const Vec3 shrink = 1.0f - 2 * RoundingFor(size) / size;
        convex.emplace();
        for (const Vec3& corner : model->Wrapping().corners) {
            convex->addPoint(ToBullet(middle + (corner * scale - middle) * shrink), false);
        }
        convex->setMargin(RoundingFor(size));
        // The points were added without updating the bounds, which also include the margin, so
        // this has to come last.
        convex->recalcLocalAabb();
        return *convex;
    }

    btCollisionShape& Exact() const override {
        if (!hollow) return Convex();
        return surface ? *surface : surface.emplace(&model->Surface(), ToBullet(scale));
    }

    Bulk Measure() const override {
        const Bulk& unit = model->Wrapping().bulk;
        return {unit.volume * std::abs(scale.x * scale.y * scale.z), unit.centre * scale,
                Diagonal(scale) * unit.spread * Diagonal(scale)};
    }

    Bounds BoundsAt(const Pose& pose) const override {
        return model->bounds.Transformed(Compose(pose.position, pose.rotation, scale));
    }

private:
    std::optional<Hit> CastLocal(const Ray& ray, float length) const override {
        // Origin and direction are divided alike, so distances along the ray stay the same, and
        // neither `length` nor the hit's distance needs converting.
        const Vec3 origin = ray.origin / scale, direction = ray.direction / scale;
        auto hit = hollow ? model->CastAtFronts(origin, direction, length)
                          : Enter(model->Wrapping().sides, origin, direction, length);
        // Normals are divided by the scale, not multiplied, to stay at right angles to their
        // sides: with scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        if (hit) hit->normal = glm::normalize(hit->normal / scale);
        return hit;
    }

    std::shared_ptr<Maker::Model> model;
    Vec3 scale;
    bool hollow;
    mutable std::optional<btConvexHullShape> convex;
    mutable std::optional<btScaledBvhTriangleMeshShape> surface;
};

std::shared_ptr<Figure> MakePrimitive(const ColliderBase::Shape& shape, Vec3 scale) {
    const Vec3 size = glm::abs(shape.size * scale);
    if (!(Largest(size) >= thinnest)) return {};
    if (shape.kind == Kind::Box) return std::make_shared<BoxFigure>(glm::max(size, thinnest));
    if (shape.kind == Kind::Ball) return std::make_shared<RoundFigure>(Largest(size) / 2, 0, 0);
    const float length = Largest(shape.size);
    // The axis comes from the size before scaling, so that scaling cannot turn the capsule over; y
    // wins a tie, then x. Size (1, 3, 1) scaled by (1, 0.2, 1) has width 1 and length 0.6, which
    // leaves no stretch and makes a ball.
    const int axis = shape.size.y == length ? 1 : shape.size.x == length ? 0 : 2;
    const float width = std::max({size[(axis + 1) % 3], size[(axis + 2) % 3], thinnest});
    return std::make_shared<RoundFigure>(width / 2, std::max(size[axis] - width, 0.0f), axis);
}

}  // namespace

std::shared_ptr<Figure> Figure3D::Maker::Make(const ColliderBase::Shape& shape, Vec3 scale) {
    if (shape.kind != Kind::Hull && shape.kind != Kind::Triangles) {
        return MakePrimitive(shape, scale);
    }
    const void* data = shape.points.get();
    // The kind is not in the key, so a hull and a hollow figure of the same data share a model; a
    // new revision gets a new one.
    const std::pair key(data ? data : shape.triangles.get(), shape.revision);
    std::shared_ptr<Model> model = models[key].lock();
    if (!model) {
        std::erase_if(models, [](const auto& entry) { return entry.second.expired(); });
        models[key] = model = std::make_shared<Model>(shape);
    }
    const bool hollow = shape.kind == Kind::Triangles;
    if (!(Largest(glm::abs(model->bounds.Size() * scale)) >= thinnest)) return {};
    if (hollow && !model->HasTriangles()) return {};
    // Comes after the check on size, which must see the true scale. CastLocal divides by the
    // scale, so tiny values are raised with their sign kept: -0.00001 becomes -0.0001.
    for (int i = 0; i < 3; ++i) scale[i] = Sign(scale[i]) * std::max(std::abs(scale[i]), 1e-4f);
    return std::make_shared<ModelFigure>(std::move(model), scale, hollow);
}

btCollisionShape& Figure3D::Exact() const {
    return Convex();
}

Bounds Figure3D::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    Exact().getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<Hit> Figure3D::Cast(const Pose& pose, const Ray& ray, float length) const {
    auto hit =
        CastLocal({pose.ToLocal(ray.origin), Inverse(pose.rotation) * ray.direction}, length);
    if (hit) hit->normal = pose.rotation * hit->normal;
    return hit;
}

bool Figure3D::Overlaps(const Pose& pose, const Figure& figure, const Pose& otherPose) const {
    const auto& other = static_cast<const Figure3D&>(figure);
    // Makes sure that a hollow shape, if there is just one, is `this`; the swapped call does not
    // swap again. If both are hollow, the other one counts as its hull.
    if (Exact().isConvex() && !other.Exact().isConvex()) {
        return other.Overlaps(otherPose, *this, pose);
    }
    const btTransform& here = btTransform::getIdentity();
    const btTransform there = ToBullet(pose.ToLocal(otherPose));
    if (Exact().isConvex()) return Touch(Convex(), here, other.Convex(), there);

    bool found = false;
    TriangleVisitor visitor([&](const btVector3* corners, int) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would otherwise thicken the surface.
        triangle.setMargin(0);
        found = found || Touch(triangle, here, other.Convex(), there);
    });
    btVector3 min, max;
    other.Convex().getAabb(there, min, max);
    static_cast<btConcaveShape&>(Exact()).processAllTriangles(&visitor, min, max);
    return found;
}

Vec3 Figure3D::Nearest(const Pose& pose, Vec3 point) const {
    // Treats the point as a ball of no radius. No gap means that it lies within the core. A hollow
    // model counts as filled, since its hull is asked.
    const auto gap = CoreGap(Convex(), ToBullet(pose), btSphereShape(0), ToBullet(Pose{point}));
    if (!gap) return point;
    return MoveTowards(FromBullet(gap->first), point, float(Convex().getMargin()));
}

}  // namespace Engine
