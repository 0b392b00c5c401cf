/*
 * Makes triangle meshes by laying grids of vertices over surfaces, which `Lattice` joins. Round
 * solids are profiles of (radius, height) that go through `Revolve`: it sets their direction and
 * gets rings with normals from `RingsOf`. Tubes go through `Sweep`, which smooths the path, places
 * a `Station` at each point, sets radii and leans, and adds the caps last. `Surface` samples a
 * function of uv and finds its normals from differences. Seams and poles depend on positions that
 * match exactly, because `Lattice` compares them with `!=`.
 */
#include "Art/meshes/Primitives.h"

#include "Art/meshes/Edits.h"

namespace Art::Shapes {
namespace {

/// Bends sharper than this keep an edge in the shading.
constexpr float creaseDegrees = 50;

/// Joins rows of `cells.x + 1` vertices, leaving out what has collapsed at a pole or a crease.
template <class MakeVertex>
MeshData Lattice(Int2 cells, MakeVertex vertexAt) {
    MeshData mesh;
    for (int row = 0; row <= cells.y; ++row)
        for (int column = 0; column <= cells.x; ++column)
            mesh.vertices.push_back(vertexAt(column, row));
    // A triangle with two corners in one place is dropped, so a pole or a doubled ring costs
    // vertices but no triangles. The comparison has no tolerance: callers must give points that
    // should coincide the very same coordinates.
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 p = mesh.vertices[a].position, q = mesh.vertices[b].position,
                   r = mesh.vertices[c].position;
        if (p != q && q != r && r != p) mesh.AddTriangle(a, b, c);
    };
    for (int row = 0; row < cells.y; ++row)
        for (int column = 0; column < cells.x; ++column) {
            // With 3 cells across, row 1 starts at vertex 4 and the row above it at 8. Seen with u
            // to the right and v up, both triangles run clockwise.
            const uint32_t low = row * (cells.x + 1) + column, high = low + cells.x + 1;
            add(low, high, high + 1);
            add(low, high + 1, low + 1);
        }
    return mesh;
}

/// One circle of a turned shape.
struct Ring {
    Vec2 point;
    Vec2 normal;
    // The length of the profile up to here, at last a fraction of the whole, which becomes v.
    float along;
};

std::vector<Ring> RingsOf(const Outline& profile) {
    // A profile that ends where it began, like that of a torus, takes its neighbours across the
    // joint, so the shading runs on there.
    const bool loops = Distance(profile.front(), profile.back()) < 1e-5f * Length(profile.front());
    const size_t last = profile.size() - 1;
    // This is the right-hand side of the direction of travel, so it points outwards when the
    // profile goes up the outside. `Revolve` turns the line round where needed.
    const auto outward = [](Vec2 edge) { return Normalized(Vec2(edge.y, -edge.x)); };
    std::vector<Ring> rings;
    float along = 0;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 point = profile[i];
        const Vec2 in = point - profile[i > 0 ? i - 1 : loops ? last - 1 : 0];
        const Vec2 out = profile[i < last ? i + 1 : loops ? 1 : last] - point;
        if (i > 0) along += Length(in);
        if (Angle(in, out) > creaseDegrees) {
            // Two rings in one place, each with the normal of its own side, make a hard edge; the
            // strip between them collapses and `Lattice` leaves it out.
            rings.push_back({point, outward(in), along});
            rings.push_back({point, outward(out), along});
            continue;
        }
        // The longer side counts for more, which keeps a flat face flat up to its rounded edge.
        Vec2 normal = outward(in + out);
        // Where a surface within about 37 degrees of level meets the axis, all its sides share one
        // upright normal and the pole looks smooth. A steeper tip keeps its slanted normals.
        if (point.x == 0 && std::abs(normal.y) > 0.8f) normal = {0, Sign(normal.y)};
        rings.push_back({point, normal, along});
    }
    for (Ring& ring : rings) ring.along /= along;
    return rings;
}

float Rounding(float asked, float smallestSide) {
    // With a smallest side of 2, a negative value gives 0.36, and a request for 5 is held to 1,
    // where the roundings from both sides meet.
    return std::min(asked < 0 ? smallestSide * 0.18f : asked, smallestSide / 2);
}

/// Where a tube's circles lie.
struct Station {
    Vec3 centre;
    Vec3 tangent;
    // The direction across the tangent at which u begins.
    Vec3 side;
    float along = 0;
    float radius = 0;
    /// How far the normal leans towards the tangent, in radians.
    float lean = 0;
};

std::vector<Station> StationsAlong(const Path& path, bool closed) {
    const int last = std::ssize(path) - 1;
    std::vector<Station> stations;
    for (int i = 0; i <= last; ++i) {
        // A closed path comes with its first point repeated at the end, so the neighbour across
        // the joint is one point further in.
        const Vec3 in = path[i] - path[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec3 out = path[i < last ? i + 1 : closed ? 1 : last] - path[i];
        Station station{path[i], Normalized(Normalized(in) + Normalized(out))};
        if (i == 0) {
            station.side = Perpendicular(station.tangent);
        } else {
            const Station& before = stations.back();
            // The side is carried over from the station before instead of being chosen afresh,
            // which keeps the tube from spinning about its own line.
            station.side = FromToRotation(before.tangent, station.tangent) * before.side;
            station.along = before.along + Length(in);
        }
        stations.push_back(station);
    }
    // A closed tube comes back twisted; the twist is spread over its length.
    const Station end = stations.back();
    const float twist = closed ? SignedAngle(end.side, stations.front().side, end.tangent) : 0;
    for (Station& station : stations) {
        // The fraction must be ready before the next line uses it. A twist of 90 degrees turns the
        // middle station by 45 and the last by 90, where its side meets that of the first.
        station.along /= end.along;
        station.side = AngleAxis(twist * station.along, station.tangent) * station.side;
    }
    return stations;
}

/// The circles that close a tube beyond `end`, outwards; `direction` is 1 or -1 along it.
std::vector<Station> Cap(const Station& end, float direction, const TubeOptions& options) {
    std::vector<Station> cap(Steps(4, options.detail, 2), end);
    for (size_t i = 0; i < cap.size(); ++i) {
        // Four circles stand at 22.5, 45, 67.5 and 90 degrees. The last is written out so that its
        // radius is exactly 0 and `Lattice` can drop what collapses there.
        const Vec2 arc = i + 1 < cap.size() ? Direction(90.0f * (i + 1) / cap.size()) : Vec2(0, 1);
        cap[i].centre += end.tangent * (direction * end.radius * options.cap * arc.y);
        cap[i].radius *= arc.x;
        // This follows the normal of an ellipse, so a flat cap soon faces along the tube; at the
        // tip the lean is a full 90 degrees.
        cap[i].lean = direction * std::atan2(arc.y, arc.x * options.cap);
    }
    return cap;
}

/// Adds points until no step is longer than a `parts`th of the whole.
Path Refined(const Path& path, int parts) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    Path fine(1, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        // In a path of length 10 with 20 parts, a stretch of 3 is cut into 0.3 * 20 = 6. With 1
        // part no stretch is cut, and the points of the path itself stay in any case.
        const int steps = Steps(Distance(path[i - 1], path[i]) / length, parts);
        for (int step = 1; step <= steps; ++step)
            fine.push_back(Mix(path[i - 1], path[i], float(step) / steps));
    }
    return fine;
}

MeshData Sweep(Path path, const std::function<float(float)>& radius, const TubeOptions& options,
               int leastParts) {
    const bool closed = options.ends == Ends::Closed;
    if (options.smooth) path = Spline3(path, options.ends, options.detail * 0.7f);
    if (closed && !path.empty()) path.push_back(path.front());
    // Equal neighbours have no direction between them. In a closed path that already ended at its
    // first point, this also removes the copy just added.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return {};

    std::vector<Station> stations = StationsAlong(Refined(path, leastParts), closed);
    for (Station& station : stations) station.radius = radius(station.along);
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& before = stations[i > 0 ? i - 1 : 0];
        const Station& after = stations[std::min(i + 1, stations.size() - 1)];
        // A radius that falls from 0.3 to 0.1 over a distance of 0.2 leans the normal forward by
        // 45 degrees.
        stations[i].lean =
            std::atan2(before.radius - after.radius, Distance(before.centre, after.centre));
    }
    // The caps come after the loop above because they bring their own leans, which it would
    // overwrite. `Cap` lists its circles from the tube outwards, so the head goes in reversed.
    if (!closed && options.cap > 0) {
        const auto head = Cap(stations.front(), -1, options),
                   tail = Cap(stations.back(), 1, options);
        stations.insert(stations.begin(), head.rbegin(), head.rend());
        stations.insert(stations.end(), tail.begin(), tail.end());
    }
    const int sides = Steps(14, options.detail, 4);
    return Lattice({sides, stations.size() - 1}, [&](int column, int row) {
        const Station& at = stations[row];
        // The last column takes the angle of column 0 again, so the seam closes exactly while u
        // still reaches 1.
        const Vec2 turn = Direction(360.0f * (column % sides) / sides);
        const Vec3 out = at.side * turn.x + Cross(at.side, at.tangent) * turn.y;
        return Vertex{at.centre + out * at.radius,
                      out * std::cos(at.lean) + at.tangent * std::sin(at.lean),
                      {float(column) / sides, at.along}};
    });
}

}  // namespace

MeshData RoundedBox(Vec3 size, float rounding, float detail) {
    const float radius = Rounding(rounding, std::min({size.x, size.y, size.z}));
    const Vec3 core = size / 2.0f - radius;
    // Each face carries half of the bend on either side of it.
    const int bend = radius > 0 ? Steps(3, detail) : 0;
    const auto sideOf = [&](int step) { return step <= bend ? -1.0f : 1.0f; };
    // With `bend` 3 the eight steps slope by -45, -30, -15, 0, 0, 15, 30 and 45 degrees; the two
    // zeros are the edges of the flat part. With `bend` 0 just those two remain and nothing is
    // divided by it. At 45 degrees the normals of neighbouring faces agree, so no edge shows.
    const auto slopeOf = [&](int step) {
        const int fromFlat = step <= bend ? step - bend : step - bend - 1;
        return fromFlat == 0 ? 0 : std::tan(pi / 4 * fromFlat / bend);
    };
    MeshData box;
    for (Vec3 out : {Axis::back, Axis::forward, Axis::left, Axis::right, Axis::up, Axis::down}) {
        // For the top and bottom, `Axis::up` would be parallel to `out` and the cross product
        // zero, so they take another axis.
        const Vec3 up = out.y == 0 ? Axis::up : Axis::forward * out.y, right = Cross(out, up);
        Append(box, Lattice(Int2(2 * bend + 1), [&](int column, int row) {
                   const Vec3 normal =
                       Normalized(out + right * slopeOf(column) + up * slopeOf(row));
                   // The sides pick a corner of the inner box, and the normal carries the point
                   // out from there by the radius.
                   const Vec3 position =
                       core * (out + right * sideOf(column) + up * sideOf(row)) + normal * radius;
                   const Vec3 relative = position / glm::max(size, 1e-9f);
                   return Vertex{position, normal,
                                 Vec2(Dot(relative, right), Dot(relative, up)) + 0.5f};
               }));
    }
    return box;
}

MeshData Sphere(float radius, float detail) {
    // The half circle has 24 * 40 / 48 = 20 steps. With 40 sides that makes 1,600 triangles, less
    // 40 that collapse at each pole: 1,520.
    return Revolve(Arc(radius, -90, 90, {}, detail * 40 / 48), 0, detail);
}

MeshData Ellipsoid(Vec3 radii, float detail) {
    return Scaled(Sphere(1, detail), radii);
}

MeshData Cylinder(float radius, float height, float rounding, float detail) {
    return Cone(radius, radius, height, rounding, detail);
}

MeshData Cone(float bottomRadius, float topRadius, float height, float rounding, float detail) {
    const float radius = Rounding(rounding, std::min(std::max(bottomRadius, topRadius), height));
    // Rounding the whole cross-section blunts a point too; the lathe takes its right half.
    const float top = height / 2;
    const Outline section = RoundCorners(
        {{-bottomRadius, -top}, {bottomRadius, -top}, {topRadius, top}, {-topRadius, top}}, radius,
        Ends::Closed, detail * 0.6f);
    const Rect extent = Extent(Figure{section});
    // The section runs counter-clockwise from the bottom left, so its right half comes in order
    // from bottom to top. Points on the axis at both ends close the solid.
    Outline profile(1, Vec2(0, extent.min.y));
    for (Vec2 point : section)
        if (point.x > 1e-4f * extent.max.x) profile.push_back(point);
    profile.emplace_back(0, extent.max.y);
    return Revolve(profile, 0, detail);
}

MeshData Capsule(float radius, float height, float detail) {
    // Half of the straight part. A height below twice the radius leaves 0 and gives a ball; the
    // two arcs then share a point, which `Revolve` drops as a repeat.
    const float reach = std::max(0.0f, height / 2 - radius);
    Outline profile = Arc(radius, -90, 0, {0, -reach}, detail * 0.6f);
    for (Vec2 point : Arc(radius, 0, 90, {0, reach}, detail * 0.6f)) profile.push_back(point);
    return Revolve(profile, 0, detail * 0.7f);
}

MeshData Torus(float radius, float tubeRadius, float detail) {
    // The circle starts and ends at the inside of the ring. `Revolve` treats it as open, so the
    // repeated last point survives and `RingsOf` sees a loop.
    return Revolve(Arc(tubeRadius, -180, 180, {radius, 0}, detail / 3), 0, detail * 1.2f);
}

MeshData Plane(Vec2 size, Int2 cells) {
    return HeightField(size, cells, [](Vec2) { return 0.0f; });
}

MeshData Grid(Vec2 size, Int2 cells) {
    return Surface(cells, [&](Vec2 uv) { return Vec3((uv - 0.5f) * size, 0); });
}

MeshData HeightField(Vec2 size, Int2 cells, const std::function<float(Vec2)>& height) {
    return Surface(cells, [&](Vec2 uv) {
        const Vec2 place = (uv - 0.5f) * size;
        return Vec3(place.x, height(place), place.y);
    });
}

MeshData Surface(Int2 cells, const std::function<Vec3(Vec2)>& point) {
    cells = glm::max(cells, 1);
    // A tenth of a cell. With 10 cells the step is 0.01, and at u = 0 the slope is taken from
    // 0.0001 and 0.0201: `point` is not asked for anything outside 0..1.
    const Vec2 step = 0.1f / Vec2(cells);
    return Lattice(cells, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(cells);
        // Slopes are taken just inside the border, where a pole still has a direction.
        const Vec2 at = glm::clamp(uv, step * 1.01f, 1.0f - step * 1.01f);
        const Vec3 across = point(at + Vec2(step.x, 0)) - point(at - Vec2(step.x, 0));
        const Vec3 upward = point(at + Vec2(0, step.y)) - point(at - Vec2(0, step.y));
        // Upward comes first: with u along x and v along z, as in `HeightField`, z cross x gives
        // +y. Where both slopes are parallel or zero, `Axis::up` stands in.
        const Vec3 normal = Cross(upward, across);
        return Vertex{point(uv), Length(normal) > 0 ? normal / Length(normal) : Axis::up, uv};
    });
}

MeshData Lathe(const Outline& profile, float detail) {
    if (profile.size() < 2) return {};
    // A mirrored neighbour makes the line cross the axis level; what lies beyond it is dropped.
    const auto mirrored = [](Vec2 point) { return Vec2(-point.x, point.y); };
    Outline points = profile;
    if (profile.front().x == 0) points.insert(points.begin(), mirrored(profile[1]));
    if (profile.back().x == 0) points.push_back(mirrored(profile[profile.size() - 2]));
    Outline line = Spline(points, Ends::Open, detail * 0.7f);
    // The spline passes through the given points unchanged, so equality finds them. The start is
    // sought from the front and the end from the back, which keeps the whole line even when both
    // are the same point.
    line.erase(line.begin(), std::find(line.begin(), line.end(), profile.front()));
    line.erase(std::find(line.rbegin(), line.rend(), profile.back()).base(), line.end());
    return Revolve(line, Extent(Figure{line}).max.x * 0.04f, detail);
}

MeshData Revolve(const Outline& profile, float rounding, float detail) {
    Outline line = RoundCorners(profile, rounding, Ends::Open, detail * 0.5f);
    if (line.size() < 2) return {};
    // Points this close to the axis are set to exactly 0, as cosines seldom are; otherwise a pole
    // would be a ring of slivers that `Lattice` keeps.
    const float onAxis = Extent(Figure{line}).max.x * 1e-4f;
    for (Vec2& point : line)
        if (point.x < onAxis) point.x = 0;
    // Closing the line along the axis gives an area whose sign tells the direction. A profile
    // given from top to bottom is turned round, or its faces and normals would point inwards.
    Outline section = line;
    section.insert(section.end(), {Vec2(0, line.back().y), Vec2(0, line.front().y)});
    if (SignedArea(section) < 0) std::ranges::reverse(line);

    const std::vector<Ring> rings = RingsOf(line);
    const int sides = Steps(40, detail, 6);
    return Lattice({sides, rings.size() - 1}, [&](int column, int row) {
        const Ring& ring = rings[row];
        const Vec2 turn = Direction(90 + 360.0f * (column % sides) / sides);
        const auto turned = [&](Vec2 v) { return Vec3(v.x * turn.x, v.y, v.x * turn.y); };
        return Vertex{turned(ring.point), turned(ring.normal), {float(column) / sides, ring.along}};
    });
}

MeshData Tube(const Path& path, float radius, const TubeOptions& options) {
    // A constant radius needs no circles beyond the points of the path.
    return Sweep(
        path, [radius](float) { return radius; }, options, 1);
}

MeshData Tube(const Path& path, const std::function<float(float)>& radius,
              const TubeOptions& options) {
    // A changing radius is read at the stations alone, so a straight path of two points is divided
    // into about 20 parts to show its shape.
    return Sweep(path, radius, options, Steps(20, options.detail));
}

}  // namespace Art::Shapes
