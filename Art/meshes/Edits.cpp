/*
 * Edits meshes as plain lists of vertices and indices. Turns, scalings and placings end in
 * `Transformed`, and every way of joining ends in `Append`, which merges section by section.
 * Cutting and refining go through `Retriangulate`, which feeds the old triangles to a callback,
 * while an `EdgeSplitter` adds the new vertices. The order of a triangle's corners carries its
 * facing and `sectionStarts` the sections, so an edit that rebuilds the indices has to preserve
 * both.
 */
#include "Art/meshes/Edits.h"

#include <span>
#include <unordered_map>
#include <utility>

#include "Engine/math/Random.h"

namespace Art::Shapes {
namespace {

using Triangle = std::array<uint32_t, 3>;

/// For vectors of any length, however small.
Vec3 Unit(Vec3 v, Vec3 fallback) {
    const float length = Length(v);
    return length > 0 ? v / length : fallback;
}

void ReverseWinding(MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i], mesh.indices[i + 2]);
}

/// Where a section begins in the indices; their end for one that the mesh lacks.
size_t SectionStart(const MeshData& mesh, size_t section) {
    // `sectionStarts` leaves out section 0, which begins at 0. With 12 indices and starts {6},
    // sections 0, 1 and 2 begin at 0, 6 and 12.
    if (section == 0) return 0;
    return section <= mesh.sectionStarts.size() ? mesh.sectionStarts[section - 1]
                                                : mesh.indices.size();
}

/// Replaces each triangle by those that `replace` adds to the mesh, keeping the sections.
template <class Replace>
void Retriangulate(MeshData& mesh, Replace replace) {
    // The old lists are taken out first, so that `replace` can append to the mesh while they are
    // read. The vertices stay and keep their numbers.
    const MeshData old{{}, std::exchange(mesh.indices, {}), std::exchange(mesh.sectionStarts, {})};
    for (size_t section = 0; section <= old.sectionStarts.size(); ++section) {
        // Noted even when the section before it came out empty, so that later sections keep their
        // numbers.
        if (section > 0) mesh.sectionStarts.push_back(mesh.indices.size());
        for (size_t i = SectionStart(old, section); i < SectionStart(old, section + 1); i += 3)
            replace(Triangle{old.indices[i], old.indices[i + 1], old.indices[i + 2]});
    }
}

/// Makes one new vertex on an edge, which the triangles on both sides of it share.
class EdgeSplitter {
public:
    explicit EdgeSplitter(MeshData& mesh) : mesh(mesh) {}

    // `t` counts only at the first call for an edge. The triangle on the other side must mean the
    // same point, as `Clipped` does with 1 - t and `Subdivided` with a half.
    uint32_t Split(uint32_t from, uint32_t to, float t) {
        // The lesser index goes in the upper half, so 3 to 7 and 7 to 3 are one key.
        const uint64_t edge = uint64_t(std::min(from, to)) << 32 | std::max(from, to);
        const auto [entry, isNew] = made.try_emplace(edge, mesh.vertices.size());
        if (isNew) {
            const Vertex a = mesh.vertices[from], b = mesh.vertices[to];
            mesh.vertices.push_back({Mix(a.position, b.position, t),
                                     Unit(Mix(a.normal, b.normal, t), a.normal), Mix(a.uv, b.uv, t),
                                     Mix(a.color, b.color, t), Mix(a.occlusion, b.occlusion, t)});
        }
        return entry->second;
    }

private:
    MeshData& mesh;
    std::unordered_map<uint64_t, uint32_t> made;
};

// Numbers the vertices anew in the order in which the indices first use them.
void DropUnusedVertices(MeshData& mesh) {
    constexpr uint32_t unused = ~0u;
    const std::vector<Vertex> old = std::exchange(mesh.vertices, {});
    std::vector<uint32_t> moved(old.size(), unused);
    for (uint32_t& index : mesh.indices) {
        if (moved[index] == unused) {
            moved[index] = mesh.vertices.size();
            mesh.vertices.push_back(old[index]);
        }
        index = moved[index];
    }
}

/// What is inside the region and what is not. A face on the border counts as outside.
std::pair<MeshData, MeshData> Parted(const MeshData& mesh, const Field& region) {
    // `Clipped` keeps what is below 0. Flipping the sign swaps the sides, and the small shift
    // takes a border value of 0 to -1e-12, into the second mesh.
    return {Clipped(mesh, region), Clipped(mesh, [&](Vec3 p) { return -region(p) - 1e-12f; })};
}

}  // namespace

MeshData Transformed(MeshData mesh, const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const float handedness = Sign(Dot(Cross(x, y), z));
    // These cofactors keep normals square to the surface under uneven scaling, without an inverse.
    // Doubling x turns the normal (1, 1, 0) towards (1, 2, 0).
    const glm::mat3 normals = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Unit(normals * vertex.normal, vertex.normal);
    }
    // A mirroring matrix turns the triangles over; reversing them makes their facing agree with
    // the normals again.
    if (handedness < 0) ReverseWinding(mesh);
    return mesh;
}

MeshData Moved(MeshData mesh, Vec3 offset) {
    for (Vertex& vertex : mesh.vertices) vertex.position += offset;
    return mesh;
}

MeshData Turned(MeshData mesh, Vec3 degrees) {
    return Placed(std::move(mesh), {}, degrees);
}

MeshData Scaled(MeshData mesh, Vec3 factors) {
    return Transformed(std::move(mesh), Compose({}, {}, factors));
}

MeshData Scaled(MeshData mesh, float factor) {
    return Scaled(std::move(mesh), Vec3(factor));
}

MeshData Placed(MeshData mesh, Vec3 position, Vec3 degrees) {
    return Transformed(std::move(mesh), Compose(position, Euler(degrees)));
}

MeshData InsideOut(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    ReverseWinding(mesh);
    return mesh;
}

// `part` must not be `mesh` itself. Sections merge by number: 6 indices in one section and a part
// of 9 with starts {3} give 15 with starts {9}.
void Append(MeshData& mesh, const MeshData& part) {
    const uint32_t base = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    if (mesh.sectionStarts.size() < part.sectionStarts.size())
        mesh.sectionStarts.resize(part.sectionStarts.size(), mesh.indices.size());
    for (size_t section = 0; section <= part.sectionStarts.size(); ++section) {
        const size_t from = SectionStart(part, section), to = SectionStart(part, section + 1);
        // Goes in at the end of this section. The later starts then move by as much, so the next
        // round finds its place.
        const auto added =
            mesh.indices.insert(mesh.indices.begin() + SectionStart(mesh, section + 1),
                                part.indices.begin() + from, part.indices.begin() + to);
        for (uint32_t& index : std::span(added, to - from)) index += base;
        for (uint32_t& start : std::span(mesh.sectionStarts).subspan(section)) start += to - from;
    }
}

MeshData Combine(const std::vector<MeshData>& parts) {
    MeshData whole;
    for (const MeshData& part : parts) Append(whole, part);
    return whole;
}

MeshData Sections(const std::vector<MeshData>& parts) {
    MeshData whole;
    for (size_t i = 0; i < parts.size(); ++i) {
        MeshData part = parts[i];
        // The part becomes one section: for i = 2, starts {0, 0} leave sections 0 and 1 empty. An
        // empty part still takes up its number.
        part.sectionStarts.assign(i, 0);
        Append(whole, part);
    }
    return whole;
}

MeshData Radial(const MeshData& part, int count, Vec3 axis) {
    MeshData whole;
    // Four copies stand at 0, 90, 180 and 270 degrees, so none doubles the first. A count of zero
    // gives an empty mesh.
    for (int i = 0; i < count; ++i)
        Append(whole, Transformed(part, Compose({}, AngleAxis(360.0f * i / count, axis))));
    return whole;
}

MeshData Painted(MeshData mesh, Color color) {
    for (Vertex& vertex : mesh.vertices) vertex.color = color;
    return mesh;
}

// Asked once per vertex, so a pattern finer than the mesh is lost; `Patched` cuts a crisp edge.
MeshData Painted(MeshData mesh, const std::function<Color(Vec3)>& colorAt) {
    for (Vertex& vertex : mesh.vertices) vertex.color = colorAt(vertex.position);
    return mesh;
}

// Sets aside what lies below the lower bound, then patches the rest below the upper one. `from`
// and `to` may come in either order, and are distances only if `axis` has length 1.
MeshData Striped(const MeshData& mesh, float from, float to, Color color, Vec3 axis) {
    auto [below, rest] = Parted(mesh, [&](Vec3 p) { return Dot(p, axis) - std::min(from, to); });
    Append(below, Patched(
                      rest, [&](Vec3 p) { return Dot(p, axis) - std::max(from, to); }, color));
    return below;
}

MeshData Patched(const MeshData& mesh, const Field& region, Color color) {
    auto [inside, outside] = Parted(mesh, region);
    // Each side of the cut has vertices of its own there, so the colour does not bleed across.
    Append(outside, Painted(std::move(inside), color));
    return outside;
}

MeshData Mapped(MeshData mesh, const std::function<Vec2(Vec3)>& uvAt) {
    for (Vertex& vertex : mesh.vertices) vertex.uv = uvAt(vertex.position);
    return mesh;
}

// `move` must depend on the point alone, so that vertices sharing a place at a seam stay together.
MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3)>& move) {
    // Two short tangents are moved along with each vertex, so seams and creases survive.
    const float step = Length(mesh.CalculateBounds().Size()) * 2e-3f;
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position;
        // The cross product of a and b points along the normal, so the moved pair gives the new
        // one. If `move` squashes them to nothing, the old normal stays.
        const Vec3 a = Perpendicular(vertex.normal) * step, b = Cross(vertex.normal, a);
        vertex.normal =
            Unit(Cross(move(p + a) - move(p - a), move(p + b) - move(p - b)), vertex.normal);
        vertex.position = move(p);
    }
    return mesh;
}

MeshData Roughened(MeshData mesh, float height, float size, int seed) {
    return Deformed(std::move(mesh), [&](Vec3 point) {
        // `size` must not be zero. Seeds that differ by 100 and have the same sign give the same
        // bumps.
        const Vec3 p = point / size + 7.31f * (seed % 100);
        // Shuffled and shifted coordinates give each axis a push of its own. A noise of 0.75
        // pushes by half of `height`.
        const Vec3 push(Noise(p.x, p.y, p.z), Noise(p.y + 19.1f, p.z, p.x),
                        Noise(p.z + 43.7f, p.x, p.y));
        return point + (push - 0.5f) * (2 * height);
    });
}

MeshData Subdivided(MeshData mesh, float longest) {
    // Halving would never bring an edge down to zero.
    if (longest <= 0) return mesh;
    EdgeSplitter splitter(mesh);
    std::vector<Triangle> pending;
    Retriangulate(mesh, [&](Triangle whole) {
        pending.push_back(whole);
        while (!pending.empty()) {
            Triangle t = pending.back();
            pending.pop_back();
            const auto length = [&](int edge) {
                return Distance(mesh.vertices[t[edge]].position,
                                mesh.vertices[t[(edge + 1) % 3]].position);
            };
            // A triangle is done only when its longest edge fits, so both triangles on a long edge
            // halve it at the same vertex and no gap opens. An edge of 1 with `longest` 0.3 ends
            // in four pieces.
            const int edge = std::ranges::max({0, 1, 2}, {}, length);
            if (!(length(edge) > longest)) {
                mesh.AddTriangle(t[0], t[1], t[2]);
                continue;
            }
            // Brings the longest edge to corners 0 and 1 without changing the facing, which both
            // halves inherit.
            std::ranges::rotate(t, t.begin() + edge);
            const uint32_t middle = splitter.Split(t[0], t[1], 0.5f);
            pending.push_back({t[0], middle, t[2]});
            pending.push_back({middle, t[1], t[2]});
        }
    });
    return mesh;
}

// The region is measured only at the vertices, so a spot that reaches none of them is missed
// unless the mesh is subdivided first. The cut is left open, without a cap.
MeshData Clipped(const MeshData& mesh, const Field& region) {
    std::vector<float> values;
    for (const Vertex& vertex : mesh.vertices) values.push_back(region(vertex.position));
    MeshData kept = mesh;
    EdgeSplitter splitter(kept);
    Retriangulate(kept, [&](Triangle triangle) {
        uint32_t corners[4];
        int count = 0;
        // Walks round the triangle, keeping the corners inside and adding a point where an edge
        // crosses the border. One corner outside leaves four points, fanned into two triangles;
        // two outside leave three.
        for (int i = 0; i < 3; ++i) {
            const uint32_t a = triangle[i], b = triangle[(i + 1) % 3];
            if (values[a] < 0) corners[count++] = a;
            if ((values[a] < 0) != (values[b] < 0))
                corners[count++] = splitter.Split(a, b, values[a] / (values[a] - values[b]));
        }
        for (int i = 2; i < count; ++i) kept.AddTriangle(corners[0], corners[i - 1], corners[i]);
    });
    DropUnusedVertices(kept);
    return kept;
}

std::vector<Shard> Shattered(const MeshData& mesh, int pieces, int seed) {
    const size_t triangles = mesh.indices.size() / 3;
    if (triangles == 0 || pieces <= 0) return {};
    const auto middle = [&](size_t t) {
        return (mesh.vertices[mesh.indices[3 * t]].position +
                mesh.vertices[mesh.indices[3 * t + 1]].position +
                mesh.vertices[mesh.indices[3 * t + 2]].position) /
               3.0f;
    };
    // Each triangle goes to the nearest of a few points of the surface, so that the pieces are
    // cells of about equal size whose borders zigzag along the edges.
    Dice dice(seed);
    std::vector<Vec3> seeds;
    // Each point is the one of a few tries that lies furthest from those before, which spreads
    // them evenly without a pattern.
    const auto distanceToSeeds = [&](Vec3 point) {
        float nearest = infinity;
        for (const Vec3& seed : seeds) nearest = std::min(nearest, Distance(point, seed));
        return nearest;
    };
    for (int i = 0; i < pieces; ++i) {
        Vec3 best = middle(dice.Range(0, static_cast<int>(triangles)));
        // With no points chosen yet every distance is infinite, so the first pick stands.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const Vec3 other = middle(dice.Range(0, static_cast<int>(triangles)));
            if (distanceToSeeds(other) > distanceToSeeds(best)) best = other;
        }
        seeds.push_back(best);
    }
    std::vector<MeshData> parts(seeds.size());
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3 point = middle(t);
        size_t nearest = 0;
        for (size_t c = 1; c < seeds.size(); ++c) {
            // A tie goes to the earlier point, so one chosen twice leaves its second part empty.
            // Such parts are dropped, and fewer shards than `pieces` come back.
            if (Distance(point, seeds[c]) < Distance(point, seeds[nearest])) nearest = c;
        }
        MeshData& part = parts[nearest];
        for (int k = 0; k < 3; ++k) part.indices.push_back(mesh.indices[3 * t + k]);
    }
    std::vector<Shard> shards;
    for (MeshData& part : parts) {
        if (part.indices.empty()) continue;
        // The indices still use the source's numbering, so all its vertices go in before the
        // unused ones are dropped.
        part.vertices = mesh.vertices;
        DropUnusedVertices(part);
        Vec3 centre;
        for (const Vertex& vertex : part.vertices) centre += vertex.position;
        centre /= static_cast<float>(part.vertices.size());
        // The shard lies about its own origin, and moving it by `centre` puts it back in place.
        shards.push_back({Moved(std::move(part), -centre), centre});
    }
    return shards;
}

}  // namespace Art::Shapes
