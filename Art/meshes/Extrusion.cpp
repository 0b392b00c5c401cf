/*
 * Turns flat outlines into triangle meshes, either a single face or a slab with rounded edges.
 * Both first sort the figure into pieces of one outer outline and its holes, and each piece is
 * then triangulated by bridging the holes into the rim and clipping ears. The slab also insets
 * each outline by the bevel, winds a wall from one face to the other, and caps both ends with the
 * same inset face. The inset must keep its points in step with the outline, since the wall joins
 * them by index. The uv come last, from the extent of the figure as it was passed in.
 */
#include "Art/meshes/Extrusion.h"

#include <numeric>

#include "Art/meshes/Edits.h"

namespace Art::Shapes {
namespace {

/// Positive when `c` is to the left of the line from `a` to `b`.
double Side(Vec2 a, Vec2 b, Vec2 c) {
    // Worked out in doubles because callers rely on the sign, which float rounding could flip for
    // points nearly in line. The value is twice the triangle's area: (0,0), (1,0), (0,1) gives 1.
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

/// Sorts a figure into pieces: each is an outer outline and then its holes, all running with the
/// material on their left.
std::vector<Figure> Pieces(Figure figure) {
    for (Outline& outline : figure) outline = WithoutRepeats(outline, Ends::Closed);
    std::erase_if(figure, [](const Outline& outline) { return outline.size() < 3; });
    // Largest first, so that an outer outline already has its piece when its holes come up.
    std::ranges::stable_sort(figure, std::greater(),
                             [](const Outline& outline) { return std::abs(SignedArea(outline)); });
    std::vector<Figure> pieces;
    for (Outline& outline : figure) {
        const auto surrounds = [&](const Outline& other) {
            return std::ranges::all_of(outline, [&](Vec2 point) { return Encloses(other, point); });
        };
        const auto owner = std::ranges::find_if(pieces, [&](const Figure& piece) {
            // Lying in exactly one outline of a piece means lying in its rim but in none of its
            // holes. For a ring with a dot in the middle, the ring's inner outline counts 1 and
            // becomes a hole; the dot counts 2, rim and hole, and starts a piece of its own.
            return std::ranges::count_if(piece, surrounds) == 1;
        });
        const bool isHole = owner != pieces.end();
        // Rims must end up with a positive signed area and holes with a negative one; the
        // triangulation and the inset both rely on it.
        if ((SignedArea(outline) < 0) != isHole) std::ranges::reverse(outline);
        (isHole ? *owner : pieces.emplace_back()).push_back(std::move(outline));
    }
    return pieces;
}

/// Covers one piece with triangles by joining its holes to its rim and then clipping ears.
class Triangulator {
public:
    explicit Triangulator(const Figure& piece) {
        for (const Outline& outline : piece) {
            Loop& loop = holes.emplace_back(outline.size());
            // Loops hold indices into the shared `points`, so numbering starts at the count before
            // this outline's points are added.
            std::iota(loop.begin(), loop.end(), points.size());
            points.insert(points.end(), outline.begin(), outline.end());
        }
        // The piece must have at least one outline, and the first is taken as the rim.
        rim = std::move(holes.front());
        holes.erase(holes.begin());
    }

    // Uses up the rim and holes, so it can be called only once for each object.
    MeshData Face() {
        // From its rightmost point, the rightmost hole always sees some point of the rim.
        const auto x = [&](uint32_t index) { return points[index].x; };
        // Join bridges from a hole's first point, so the rightmost is rotated to the front.
        for (Loop& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
        std::ranges::sort(holes, {}, [&](const Loop& hole) { return x(hole.front()); });
        // Holes are joined from the right. The one being joined is still in the list, so its own
        // edges can block a bridge too.
        for (; !holes.empty(); holes.pop_back()) Join(holes.back());

        MeshData face;
        for (Vec2 point : points) face.vertices.push_back({Vec3(point, 0), Axis::back});
        // Stepping on after each cut spreads the cuts round the rim instead of fanning them from
        // one corner. A rim of n corners gives n - 2 triangles.
        for (size_t i = 0, misses = 0; rim.size() >= 3; i = (i + 1) % rim.size()) {
            // An outline that crosses itself runs out of ears; clipping anyway still ends.
            if (!IsEar(i) && ++misses <= rim.size()) continue;
            // The corners go in against the rim's direction, because the face looks towards -z.
            face.AddTriangle(After(i), rim[i], Before(i));
            rim.erase(rim.begin() + i);
            misses = 0;
        }
        return face;
    }

private:
    using Loop = std::vector<uint32_t>;

    // The size is added before 1 is taken away because `i` is unsigned: corner 0 of 5 gives 4.
    uint32_t Before(size_t i) const { return rim[(i + rim.size() - 1) % rim.size()]; }
    uint32_t After(size_t i) const { return rim[(i + 1) % rim.size()]; }

    bool Crosses(const Loop& loop, Vec2 a, Vec2 b) const {
        for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            const Vec2 c = points[loop[j]], d = points[loop[i]];
            // Edges that share an end with the line don't count as crossing it. Positions are
            // compared, not indices, as two points may coincide.
            if (c == a || c == b || d == a || d == b) continue;
            if ((Side(a, b, c) > 0) != (Side(a, b, d) > 0) && Side(c, d, a) * Side(c, d, b) <= 0)
                return true;
        }
        return false;
    }

    bool Sees(size_t i, Vec2 target) const {
        const Vec2 a = points[Before(i)], b = points[rim[i]], c = points[After(i)];
        const bool first = Side(a, b, target) > 0, second = Side(b, c, target) > 0;
        // At a convex corner the target must be to the left of both edges to lie within the
        // material; at a reflex corner, to the left of either is enough.
        if (!(Side(a, b, c) > 0 ? first && second : first || second)) return false;
        return !Crosses(rim, b, target) && std::ranges::none_of(holes, [&](const Loop& hole) {
            return Crosses(hole, b, target);
        });
    }

    void Join(Loop hole) {
        const Vec2 from = points[hole.front()];
        std::vector<size_t> order(rim.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](size_t i) {
            // False sorts before true, so points level with the hole's or to its right are tried
            // first, nearest first.
            return std::pair(points[rim[i]].x < from.x, LengthSquared(points[rim[i]] - from));
        });
        const auto seen = std::ranges::find_if(order, [&](size_t i) { return Sees(i, from); });
        // If no corner sees the hole, the first in order is used all the same, so every hole gets
        // joined.
        const size_t at = seen == order.end() ? order.front() : *seen;
        // The bridge is walked both ways, so both its ends appear twice. Rim 0 1 2 3 with hole 4 5
        // 6 joined at 1 becomes 0 1 4 5 6 4 1 2 3.
        hole.insert(hole.end(), {hole.front(), rim[at]});
        rim.insert(rim.begin() + at + 1, hole.begin(), hole.end());
    }

    bool IsEar(size_t i) const {
        const Vec2 a = points[Before(i)], b = points[rim[i]], c = points[After(i)];
        // Points on the triangle's border block the ear as well, but those at its corners don't,
        // since bridges put the same point in the rim twice.
        return Side(a, b, c) > 0 && std::ranges::none_of(rim, [&](uint32_t index) {
                   const Vec2 p = points[index];
                   return Side(c, a, p) >= 0 && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 &&
                          p != a && p != b && p != c;
               });
    }

    Outline points;
    Loop rim;
    std::vector<Loop> holes;
};

/// How far `point` can go along `inward`, up to `wanted`, short of meeting another edge's bevel.
float Room(const Figure& piece, Vec2 point, Vec2 inward, float wanted) {
    constexpr float share = 0.88f;
    const auto fits = [&](float reach) {
        // The reach fits while the nearest edge is still about as far off as the reach itself; a
        // smaller distance means another edge is nearer.
        return -SignedDistance(piece, point + inward * reach) > reach * 0.97f;
    };
    // Halving finds the longest reach that fits, and 0.88 of it is used so that opposite bevels
    // stay apart. Midway along a strip 1 wide with 0.6 wanted, about 0.51 fits and 0.45 is
    // returned, which leaves about 0.11 flat between the two sides.
    float low = 0, high = wanted / share;
    if (fits(high)) return wanted;
    for (int i = 0; i < 7; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low * share;
}

Vec2 Left(Vec2 v) {
    return Normalized(Vec2(-v.y, v.x));
}

/// The edges that arrive at a point of an outline and leave it.
std::pair<Vec2, Vec2> EdgesAt(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    return {outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]};
}

/// Draws the edges of `inner` that cross back towards `piece`; false if there were none.
bool Untangle(Figure& inner, const Figure& piece) {
    struct Edge {
        // References into `inner`, so each pull shows in the tests that follow. `inner` must not
        // be resized meanwhile.
        Vec2 &from, &to;
        Vec2 outerFrom, outerTo;
    };
    std::vector<Edge> edges;
    for (size_t k = 0; k < inner.size(); ++k)
        for (size_t i = 0, j = inner[k].size() - 1; i < inner[k].size(); j = i++)
            edges.push_back({inner[k][j], inner[k][i], piece[k][j], piece[k][i]});
    const auto parts = [](const Edge& line, const Edge& other) {
        // Strictly below zero, so neighbouring edges, which share a point, don't count as
        // crossing.
        return Side(line.from, line.to, other.from) * Side(line.from, line.to, other.to) < 0;
    };
    bool tangled = false;
    for (size_t a = 0; a < edges.size(); ++a)
        for (size_t b = 0; b < a; ++b) {
            if (!parts(edges[a], edges[b]) || !parts(edges[b], edges[a])) continue;
            tangled = true;
            for (const Edge& edge : {edges[a], edges[b]}) {
                edge.from = Mix(edge.from, edge.outerFrom, 0.1f);
                edge.to = Mix(edge.to, edge.outerTo, 0.1f);
            }
        }
    return tangled;
}

/// Where the bevel ends and the flat face begins, point for point.
Figure Inset(const Figure& piece, float bevel) {
    Figure inner = piece;
    for (size_t k = 0; k < piece.size(); ++k)
        for (size_t i = 0; i < piece[k].size(); ++i) {
            const auto [in, out] = EdgesAt(piece[k], i);
            const Vec2 along = in / Length(in) + out / Length(out);
            // The longer step at a corner moves both edges by the full bevel: a right angle gives
            // 1 / 0.707, about 1.41. The floor of 0.5 limits it to 2 at sharp points. Neighbouring
            // points must differ, or the lengths divided by above are zero.
            const Vec2 mitre = Left(along) / std::max(0.5f, Length(along) / 2);
            inner[k][i] += mitre * Room(piece, piece[k][i], mitre, bevel);
        }
    // One round of pulls may leave crossings or make new ones, so it repeats, but at most 12
    // times.
    for (int round = 0; round < 12; ++round)
        if (!Untangle(inner, piece)) break;
    return inner;
}

/// Adds the rounded wall that runs from `inner` on one face, over `outline`, to the other face.
void AddWall(MeshData& mesh, const Outline& outline, const Outline& inner, float depth, float bevel,
             int bend) {
    const uint32_t count = outline.size(), rows = 2 * bend + 2, base = mesh.vertices.size();
    for (uint32_t i = 0; i < count; ++i) {
        const Vec2 point = outline[i], inset = inner[i] - point;
        const auto [in, out] = EdgesAt(outline, i);
        const Vec2 outward = -Left((in + out) / (Length(in) + Length(out)));
        for (uint32_t row = 0; row < rows; ++row) {
            const bool isFront = row < rows / 2;
            // With `bend` 3 the eight rows stand at 0, 30, 60, 90 and then 90, 60, 30, 0 degrees.
            // At 0 a row lies on the inset in the plane of a face, at 90 on the outline itself.
            // The straight side spans the two middle rows. `bend` must be at least 1.
            const Vec2 arc = Direction(90.0f * (isFront ? row : rows - 1 - row) / bend);
            const float side = isFront ? -1 : 1;
            mesh.vertices.push_back(
                {Vec3(point + inset * (1 - arc.y), side * (depth / 2 - bevel * (1 - arc.x))),
                 Vec3(outward * arc.y, side * arc.x)});
            // The last point's quads wrap round to the first point, which closes the wall.
            const uint32_t here = base + i * rows + row, next = base + (i + 1) % count * rows + row;
            if (row + 1 < rows) mesh.AddQuad(here, next, next + 1, here + 1);
        }
    }
}

MeshData MappedAcross(MeshData mesh, const Figure& figure) {
    const Rect extent = Extent(figure);
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = (Vec2(vertex.position) - extent.min) / glm::max(extent.Size(), 1e-9f);
    return mesh;
}

}  // namespace

MeshData Extrude(const Figure& figure, float depth, float bevel, float detail) {
    const Vec2 size = Extent(figure).Size();
    // A negative bevel asks for one in proportion: a figure 1 by 2 and 0.1 deep gets min(0.03,
    // 0.06) = 0.03.
    if (bevel < 0) bevel = std::min(depth * 0.3f, std::min(size.x, size.y) * 0.06f);
    // The limit by depth is applied last and so wins. It keeps at least 0.002 of the depth as
    // straight side between the two bevels.
    bevel = std::min(std::max(bevel, Length(size) * 1e-3f), depth * 0.499f);
    MeshData slab;
    for (Figure& piece : Pieces(figure)) {
        // Must come before the inset, which is built point for point from the rounded outline.
        for (Outline& outline : piece)
            outline = RoundCorners(outline, bevel * 1.2f, Ends::Closed, detail * 0.6f);
        const Figure inner = Inset(piece, bevel);
        for (size_t k = 0; k < piece.size(); ++k)
            AddWall(slab, piece[k], inner[k], depth, bevel, Steps(3, detail));
        const MeshData front = Moved(Triangulator(inner).Face(), {0, 0, -depth / 2});
        Append(slab, front);
        Append(slab, Scaled(front, {1, 1, -1}));
    }
    return MappedAcross(std::move(slab), figure);
}

MeshData Extrude(const Outline& outline, float depth, float bevel, float detail) {
    return Extrude(Figure{outline}, depth, bevel, detail);
}

MeshData Fill(const Figure& figure) {
    MeshData face;
    for (const Figure& piece : Pieces(figure)) Append(face, Triangulator(piece).Face());
    return MappedAcross(std::move(face), figure);
}

MeshData Fill(const Outline& outline) {
    return Fill(Figure{outline});
}

}  // namespace Art::Shapes
