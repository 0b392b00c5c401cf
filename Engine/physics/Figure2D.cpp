/*
 * Turns a collider's shape and scale into the circles, convex polygons and edges that Box2D can
 * work with, and answers geometric questions about them. Make picks a builder by kind; the
 * builders append parts and drop those with too little extent, and if none is left there is no
 * figure. After that the parts stay as they are: each query turns its pose into a Box2D transform
 * and goes over them, and PartsAt moves copies.
 */
#include "Engine/physics/Figure2D.h"

#include <box2d/b2_distance.h>

namespace Engine {
namespace {

using Kind = ColliderBase::Shape::Kind;
using Outline = std::vector<Vec2>;
using Parts = std::vector<Figure2D::Part>;

constexpr float smallest = 5e-4f;

/// Positive where the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Fans out triangles from the first corner and sums their signed areas, so a clockwise outline
// gives a negative result and fewer than three points give zero.
float Area(const Outline& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

void AddCircle(Parts& parts, Vec2 centre, float radius) {
    if (!(2 * radius >= smallest)) return;
    b2CircleShape circle;
    circle.m_p = {centre.x, centre.y};
    circle.m_radius = radius;
    parts.emplace_back(circle);
}

/// Filled in by hand, because Box2D's own way gives up on the small shapes of a shrinking object.
void AddConvex(Parts& parts, const Outline& corners) {
    // Corners must run counter-clockwise, for a clockwise run has a negative area and is dropped
    // here, as are slivers and NaN. There must be no more than b2_maxPolygonVertices of them, the
    // room in the arrays filled below.
    if (!(Area(corners) > 1e-6f)) return;
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 along = Normalized(corners[(i + 1) % polygon.m_count] - corners[i]);
        polygon.m_vertices[i] = {corners[i].x, corners[i].y};
        // The edge's direction turned right points outwards on a counter-clockwise outline: a
        // bottom edge along (1, 0) gets the normal (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += 1.0f / float(polygon.m_count) * polygon.m_vertices[i];
    }
    parts.emplace_back(polygon);
}

void AddBox(Parts& parts, Vec2 half) {
    AddConvex(parts, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

/// Whether `corners`, a run of the counter-clockwise `outline`, can be cut off as a convex piece.
bool CanCutOff(const Outline& corners, const Outline& outline) {
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        if (Turn(corners[i], corners[(i + 1) % count], corners[(i + 2) % count]) <= 0) return false;
    }
    // A point on the border blocks the cut as one inside does, while a point equal to a corner
    // does not.
    return std::ranges::none_of(outline, [&](Vec2 point) {
        for (size_t i = 0; i < count; ++i) {
            if (point == corners[i] || Turn(corners[i], corners[(i + 1) % count], point) < 0) {
                return false;
            }
        }
        return true;
    });
}

/// Cuts off one convex piece after another, each as large as it can be from where it starts.
void AddPolygon(Parts& parts, Outline outline) {
    if (Area(outline) < 0) std::ranges::reverse(outline);
    // Each round starts at another corner; once all remaining starts have failed in a row, the
    // rest is given up. The L through (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) first yields the
    // four corners up to (1,1), then the four that are left.
    for (size_t failures = 0; outline.size() >= 3 && failures < outline.size();) {
        const float chord = Distance(outline[0], outline[2]);
        // Turn equals the chord times the middle point's distance from it, so this finds points
        // within 1e-5 of the line, and spikes that return to where they began.
        const bool straight = std::abs(Turn(outline[0], outline[1], outline[2])) <= 1e-5f * chord;
        Outline piece(outline.begin(), outline.begin() + 2);
        while (!straight &&
               piece.size() < std::min<size_t>(outline.size(), b2_maxPolygonVertices)) {
            piece.push_back(outline[piece.size()]);
            if (CanCutOff(piece, outline)) continue;
            piece.pop_back();
            break;
        }
        // Only the corners between the piece's ends go, as the line joining those ends is now a
        // side of what remains. A straight run loses its middle point, and its two-point piece
        // adds no part.
        const int inner = straight ? 1 : static_cast<int>(piece.size()) - 2;
        AddConvex(parts, piece);
        outline.erase(outline.begin() + 1, outline.begin() + 1 + inner);
        std::ranges::rotate(outline, outline.begin() + 1);
        failures = inner > 0 ? 0 : failures + 1;
    }
}

void AddLine(Parts& parts, const Outline& points) {
    for (size_t from = 0, to = 1; to < points.size(); ++to) {
        // `from` stays put over a skipped point, so short steps add up until they are long enough
        // for an edge.
        if (Distance(points[from], points[to]) < b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided({points[from].x, points[from].y}, {points[to].x, points[to].y});
        parts.emplace_back(edge);
        from = to;
    }
}

void Move(b2CircleShape& circle, const b2Transform& by) {
    circle.m_p = b2Mul(by, circle.m_p);
}

void Move(b2EdgeShape& edge, const b2Transform& by) {
    edge.SetTwoSided(b2Mul(by, edge.m_vertex1), b2Mul(by, edge.m_vertex2));
}

void Move(b2PolygonShape& polygon, const b2Transform& by) {
    polygon.m_centroid = b2Mul(by, polygon.m_centroid);
    for (int i = 0; i < polygon.m_count; ++i) {
        polygon.m_vertices[i] = b2Mul(by, polygon.m_vertices[i]);
        polygon.m_normals[i] = b2Mul(by.q, polygon.m_normals[i]);
    }
}

}  // namespace

std::shared_ptr<Figure> Figure2D::Make(const ColliderBase::Shape& shape, Vec2 scale) {
    Parts parts;
    const Vec2 half = glm::abs(Vec2(shape.size) * scale) / 2.0f;
    if (shape.kind == Kind::Box) {
        AddBox(parts, half);
    } else if (shape.kind == Kind::Ball) {
        AddCircle(parts, {}, std::max(half.x, half.y));
    } else if (shape.kind == Kind::Capsule) {
        // The smaller half is the radius, so at least one coordinate of `end` is zero. A scaled
        // size of 2 by 6 gives radius 1, circles at (0, 2) and (0, -2) and a box of half size (1,
        // 2); a square one gives one circle and a box too flat to be kept.
        const float radius = std::min(half.x, half.y);
        const Vec2 end = half - radius;
        AddCircle(parts, end, radius);
        if (end != Vec2(0)) AddCircle(parts, -end, radius);
        AddBox(parts, end.x > 0 ? Vec2(end.x, radius) : Vec2(radius, end.y));
    } else {
        Outline points;
        for (const Vec3& point : *shape.points) points.push_back(Vec2(point) * scale);
        shape.kind == Kind::Line ? AddLine(parts, points) : AddPolygon(parts, std::move(points));
    }
    return parts.empty() ? nullptr : std::make_shared<Figure2D>(std::move(parts));
}

const b2Shape& Figure2D::ShapeOf(const Part& part) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, part);
}

Parts Figure2D::PartsAt(const Pose& offset) const {
    Parts moved = parts;
    for (Part& part : moved) std::visit([&](auto& shape) { Move(shape, ToBox2D(offset)); }, part);
    return moved;
}

Bounds Figure2D::BoundsAt(const Pose& pose) const {
    const b2Transform at = ToBox2D(pose);
    Bounds bounds;
    for (const Part& part : parts) {
        b2AABB box;
        ShapeOf(part).ComputeAABB(&box, at, 0);
        // Box2D counts in the skin that it keeps around straight sides.
        const float skin = std::holds_alternative<b2CircleShape>(part) ? 0 : b2_polygonRadius;
        bounds.Include(Vec3(box.lowerBound.x + skin, box.lowerBound.y + skin, pose.position.z));
        bounds.Include(Vec3(box.upperBound.x - skin, box.upperBound.y - skin, pose.position.z));
    }
    return bounds;
}

bool Figure2D::Contains(const b2Transform& at, b2Vec2 point) const {
    // Box2D's edges contain no point, so a figure made from a line is not pierced by a ray that
    // crosses its plane.
    return std::ranges::any_of(
        parts, [&](const Part& part) { return ShapeOf(part).TestPoint(at, point); });
}

std::optional<Figure::Hit> Figure2D::Cast(const Pose& pose, const Ray& ray, float length) const {
    const b2Transform at = ToBox2D(pose);
    if (ray.direction.z != 0) {
        const float distance = (pose.position.z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || distance > length || !Contains(at, ToBox2D(ray.At(distance))))
            return {};
        return Hit{distance, Axis::back * Sign(ray.direction.z)};
    }
    if (Contains(at, ToBox2D(ray.origin))) return Hit{0, -ray.direction};

    // The second point is one step of the direction away, so fractions count in the same unit as
    // `length` and may exceed 1.
    b2RayCastInput input{ToBox2D(ray.origin), ToBox2D(ray.At(1)), length};
    std::optional<Hit> hit;
    for (const Part& part : parts) {
        b2RayCastOutput output;
        if (!ShapeOf(part).RayCast(&output, input, at, 0)) continue;
        hit = {output.fraction, FromBox2D(output.normal)};
        input.maxFraction = output.fraction;
    }
    return hit;
}

bool Figure2D::Overlaps(const Pose& pose, const Figure& other, const Pose& otherPose) const {
    const b2Transform here = ToBox2D(pose), there = ToBox2D(otherPose);
    for (const Part& own : parts) {
        for (const Part& theirs : static_cast<const Figure2D&>(other).parts) {
            // Box2D counts its skin here, so straight sides a hair apart already overlap.
            if (b2TestOverlap(&ShapeOf(own), 0, &ShapeOf(theirs), 0, here, there)) return true;
        }
    }
    return false;
}

Vec3 Figure2D::Nearest(const Pose& pose, Vec3 point) const {
    const b2Vec2 target = ToBox2D(point);
    if (Contains(ToBox2D(pose), target)) return point;
    // With radii off, a circle is just its centre, and its radius is made up for below; the skin
    // of straight sides is left out. `target` has to outlive the loop, as the proxy keeps a
    // pointer to it.
    b2DistanceInput input{{}, {}, ToBox2D(pose), ToBox2D(Pose{}), false};
    input.proxyB.Set(&target, 1, 0);
    Vec3 nearest(infinity);
    for (const Part& part : parts) {
        b2SimplexCache cache{};
        b2DistanceOutput output;
        input.proxyA.Set(&ShapeOf(part), 0);
        b2Distance(&output, &cache, &input);
        const float radius =
            std::holds_alternative<b2CircleShape>(part) ? input.proxyA.m_radius : 0;
        const Vec3 found =
            MoveTowards(Vec3(output.pointA.x, output.pointA.y, point.z), point, radius);
        if (Distance(found, point) < Distance(nearest, point)) nearest = found;
    }
    return nearest;
}

}  // namespace Engine
