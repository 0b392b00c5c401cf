/*
 * Builds flat outlines as lists of points and measures them. The shape makers lay down corners or
 * sample angles; those with rounding hand their corners to `RoundCorners`, which puts an `Arc` at
 * the bends it can round, while lines in the plane and in space share `SplineThrough`. A closed
 * outline does not repeat its first point, so the loops over edges start with `j` at the last one.
 * Nothing is kept between calls: the functions work on their arguments and return new values.
 */
#include "Art/meshes/Outlines.h"

namespace Art::Shapes {
namespace {

constexpr float stepsPerTurn = 48;

/// The velocity at `b` of a line through three points, with knots spaced by the root of the
/// distance: that spacing never makes loops. An end or a repeated point leaves straight.
template <class V>
V Velocity(V a, V b, V c) {
    // When `a` equals `b` the first gap is 0 and the result is (c - b) / after, straight towards
    // `c`. Three equal points give zero instead of dividing by it.
    const float before = std::sqrt(Distance(a, b)), after = std::sqrt(Distance(b, c));
    if (before == 0 || after == 0) return before + after > 0 ? (c - a) / (before + after) : V(0);
    return (b - a) / before + (c - b) / after - (c - a) / (before + after);
}

template <class V>
std::vector<V> SplineThrough(const std::vector<V>& points, Ends ends, float detail) {
    const int count = std::ssize(points);
    if (count < 3) return points;
    const bool closed = ends == Ends::Closed;
    const auto at = [&](int i) {
        // An open line takes its end point as its own neighbour, which gives `Velocity` the zero
        // gap of an end. A closed one wraps, and adding `count` first keeps index -1 from a
        // negative remainder.
        return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)];
    };
    std::vector<V> line;
    for (int i = 0; i < count - !closed; ++i) {
        const V from = at(i), to = at(i + 1);
        // A point given twice has no stretch of its own, but the stretches on both sides still see
        // a neighbour at distance 0 and so meet in a corner.
        if (from == to) continue;
        const float reach = std::sqrt(Distance(from, to)) / 3;
        const V a = from + Velocity(at(i - 1), from, to) * reach;
        const V b = to - Velocity(from, to, at(i + 2)) * reach;
        const float bend = Angle(a - from, b - a) + Angle(b - a, to - b);
        // A straight stretch gets one step at detail 1, a bend of 90 degrees 1 + 90 / 360 * 48 =
        // 13.
        const int steps = Steps(1 + bend / 360 * stepsPerTurn, detail);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            const V middle = Mix(a, b, t);
            // Step 0 yields `from` itself; `Lathe` relies on that when it looks for its profile's
            // ends by equality.
            line.push_back(Mix(Mix(Mix(from, a, t), middle, t), Mix(middle, Mix(b, to, t), t), t));
        }
    }
    // Each stretch stops short of its end, so an open line still lacks its last point.
    if (!closed) line.push_back(points.back());
    return line;
}

}  // namespace

Outline Circle(float radius, Vec2 centre, float detail) {
    return Ellipse(Vec2(radius), centre, detail);
}

Outline Ellipse(Vec2 radii, Vec2 centre, float detail) {
    Outline outline(Steps(stepsPerTurn, detail, 6));
    for (size_t i = 0; i < outline.size(); ++i)
        outline[i] = centre + radii * Direction(360.0f * i / outline.size());
    return outline;
}

Outline Arc(float radius, float from, float to, Vec2 centre, float detail) {
    const int steps = Steps(std::abs(to - from) / 360 * stepsPerTurn, detail, 2);
    Outline line;
    for (int i = 0; i <= steps; ++i)
        line.push_back(centre + radius * Direction(Mix(from, to, float(i) / steps)));
    return line;
}

Outline RoundedRectangle(Vec2 size, float radius, Vec2 centre, float detail) {
    const auto [min, max] = Rect::Around(centre, size);
    return RoundCorners({min, {max.x, min.y}, max, {min.x, max.y}}, radius, Ends::Closed, detail);
}

Outline RegularPolygon(int sides, float radius, float rounding) {
    Outline corners;
    // From 19 sides up a corner turns by less than 20 degrees, and `RoundCorners` leaves it as it
    // is.
    for (int i = 0; i < sides; ++i) corners.push_back(radius * Direction(90 + 360.0f * i / sides));
    return RoundCorners(corners, rounding);
}

Outline Star(int points, float outerRadius, float innerRadius, float rounding) {
    Outline corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back((i % 2 ? innerRadius : outerRadius) *
                          Direction(90 + 180.0f * i / points));
    return RoundCorners(corners, rounding);
}

Outline Heart(float width) {
    const Figure heart = SvgPath(
        "M0-26C7-40 16-45 26-45 40-45 50-34 50-19 50 6 22 29 5 42Q0 46-5 42"
        "C-22 29-50 6-50-19-50-34-40-45-26-45-16-45-7-40 0-26Z");
    return Fitted(heart, width).front();
}

Outline Snowflake(float radius) {
    // Out along a long arm, in between, out along a short one, in again.
    constexpr float reach[] = {1, 0.17f, 0.5f, 0.17f};
    Outline points;
    // The four reaches take up 60 degrees, so six rounds of them close the circle.
    for (int i = 0; i < 24; ++i)
        points.push_back(radius * reach[i % 4] * Direction(90 + 15.0f * i));
    return points;
}

Outline RoundCorners(const Outline& corners, float radius, Ends ends, float detail) {
    const Outline points = WithoutRepeats(corners, ends);
    const size_t count = points.size();
    Outline rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        const Vec2 in = corner - points[(i + count - 1) % count];
        const Vec2 out = points[(i + 1) % count] - corner;
        const float turn = SignedAngle(in, out);
        const bool isEnd = ends == Ends::Open && (i == 0 || i == count - 1);
        // Near a full reversal the tangent below grows without bound, so such a corner stays too.
        if (isEnd || radius <= 0 || std::abs(turn) < 20 || std::abs(turn) > 179) {
            rounded.push_back(corner);
            continue;
        }
        const float slope = std::tan(Radians(std::abs(turn) / 2));
        // At a turn of 90 degrees the slope is 1 and the cut equals the radius. Taking at most
        // half of each side leaves room for the next corner: radius 8 on a square of side 10 is
        // cut at 5, which makes a circle.
        const float cut = std::min({radius * slope, Length(in) / 2, Length(out) / 2});
        const float start = SignedAngle(Vec2(1, 0), in) - Sign(turn) * 90;
        const Vec2 centre = corner - Normalized(in) * cut - Direction(start) * (cut / slope);
        const Outline arc = Arc(cut / slope, start, start + turn, centre, detail * 0.7f);
        rounded.insert(rounded.end(), arc.begin(), arc.end());
    }
    // Where two cuts use up a whole side, one arc ends at the point where the next begins.
    return WithoutRepeats(rounded, ends);
}

Outline Spline(const Outline& points, Ends ends, float detail) {
    return SplineThrough(points, ends, detail);
}

Path Spline3(const Path& points, Ends ends, float detail) {
    return SplineThrough(points, ends, detail);
}

Outline Placed(Outline outline, Vec2 offset, float degrees) {
    const Vec2 x = Direction(degrees), y(-x.y, x.x);
    for (Vec2& point : outline) point = offset + x * point.x + y * point.y;
    return outline;
}

Figure Fitted(Figure figure, float size) {
    const Rect extent = Extent(figure);
    // The tiny floor keeps a figure without extent from dividing by zero.
    const float scale = size / std::max({extent.Size().x, extent.Size().y, 1e-9f});
    for (Outline& outline : figure)
        for (Vec2& point : outline) point = (point - extent.Centre()) * scale;
    return figure;
}

Rect Extent(const Figure& figure) {
    Bounds bounds;
    for (const Outline& outline : figure)
        for (Vec2 point : outline) bounds.Include(Vec3(point, 0));
    return bounds.IsEmpty() ? Rect{} : Rect{Vec2(bounds.min), Vec2(bounds.max)};
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // For a counter-clockwise unit square the top edge adds (1 - 0) * (1 + 1) = 2 and the others
    // 0, so the area is 1.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += (outline[j].x - outline[i].x) * (outline[j].y + outline[i].y);
    return twice / 2;
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j], b = outline[i];
        // Counts the edges crossed on the way to the right. An end level with the point counts as
        // below it, so a shared corner is not counted twice, and a level edge is skipped before
        // the division by its height.
        if ((a.y > point.y) != (b.y > point.y))
            inside ^= point.x < Mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    }
    return inside;
}

float SignedDistance(const Figure& figure, Vec2 point) {
    float nearest = infinity;
    bool inside = false;
    for (const Outline& outline : figure) {
        // Each enclosing outline flips the answer: inside the outer one and its hole means outside
        // again.
        inside ^= Encloses(outline, point);
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 edge = outline[i] - outline[j], offset = point - outline[j];
            // The small term covers an edge of length 0, whose nearest point is then its start.
            const float along = Clamp01(Dot(offset, edge) / (LengthSquared(edge) + 1e-20f));
            nearest = std::min(nearest, LengthSquared(offset - edge * along));
        }
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Outline WithoutRepeats(const Outline& outline, Ends ends) {
    // The tolerance follows the diagonal, so the scale of an outline does not matter. Points are
    // compared with the last one kept, so a run of tiny steps still leaves a point now and then.
    const float tolerance = Length(Extent(Figure{outline}).Size()) * 2e-5f;
    Outline kept;
    for (Vec2 point : outline)
        if (kept.empty() || Distance(point, kept.back()) > tolerance) kept.push_back(point);
    if (ends == Ends::Closed && kept.size() > 1 && Distance(kept.front(), kept.back()) <= tolerance)
        kept.pop_back();
    return kept;
}

}  // namespace Art::Shapes
