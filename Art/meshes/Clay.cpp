/*
 * Turns a list of modelling steps into a mesh by measuring a distance, negative inside, over a
 * grid. The edits only append to `steps`; the work waits until `Build` hands them to a `Mesher`.
 * That samples the grid, then places vertices, then joins them, and each pass reads what the one
 * before it stored. `Step::Apply` folds one step into the running distance, so the order of the
 * steps shapes the result, for `DistanceTo` as for the mesh.
 */
#include "Art/meshes/Clay.h"

namespace Art::Shapes {
namespace {

using Int3 = glm::ivec3;

// The distance before the first step, as in empty space. Against it the first added solid wins
// outright, with a share of 1.
constexpr float farAway = 1e6f;

template <class Visit>
void ForEachPoint(Int3 from, Int3 to, int stride, Visit visit) {
    for (int z = from.z; z < to.z; z += stride)
        for (int y = from.y; y < to.y; y += stride)
            for (int x = from.x; x < to.x; x += stride) visit(Int3(x, y, z));
}

/// The lesser of two distances, with the crease between them filled over `blend`.
float SmoothLesser(float a, float b, float blend, float& shareOfB) {
    // `blend` must be above zero. With a = 0.1, b = 0.3 and blend 0.4 the overlap is 0.5, the
    // result 0.075 and b's share 0.125.
    const float overlap = std::max(0.0f, 1 - std::abs(a - b) / blend);
    shareOfB = b < a ? 1 - overlap * overlap / 2 : overlap * overlap / 2;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

}  // namespace

/// Puts a vertex in each grid cell that the surface passes through, and a quad across each grid
/// edge that it cuts. The grid is sampled in blocks: most are far from the surface and skipped, and
/// the others consult only the steps that come near them.
class Clay::Mesher {
public:
    // Keeps pointers to the clay's steps, which must stay in place until the mesh is built.
    Mesher(const Clay& clay, const Bounds& extent, float detail) : extent(extent) {
        for (const Step& step : clay.steps) {
            everything.push_back(&step);
            widestBlend = std::max(widestBlend, step.blend);
        }
        const Vec3 size = extent.Size();
        // The root of half the box's surface, over 46: a unit cube at detail 1 gets cells of about
        // 0.038. Going by surface keeps the triangle count alike for flat and bulky shapes.
        cell = std::sqrt(size.x * size.y + size.y * size.z + size.z * size.x) / (46 * detail);
        const float margin = widestBlend / 2 + 2.3f * cell;
        origin = extent.min - margin;
        // Whole blocks, so that `Sample` can fill each one to its end without leaving the arrays.
        count = Int3(glm::ceil((size + 2 * margin) / (cell * blockSize))) * blockSize;
        samples.resize(size_t(count.x) * count.y * count.z);
        vertexOfCell.resize(samples.size(), none);
    }

    MeshData Build() {
        ForEachPoint(Int3(0), count, blockSize, [&](Int3 first) { Sample(first); });
        for (const Block& block : blocks)
            ForEachPoint(block.first, glm::min(block.first + blockSize, count - 1), 1,
                         [&](Int3 at) { PlaceVertex(at, block.steps); });
        // Quads reach into neighbouring blocks, so all vertices must be there first. Starting at 1
        // leaves room for the cells one step back.
        for (const Block& block : blocks)
            ForEachPoint(glm::max(block.first, 1), glm::min(block.first + blockSize, count - 1), 1,
                         [&](Int3 at) { JoinVertices(at); });
        return std::move(mesh);
    }

private:
    static constexpr int blockSize = 4;
    static constexpr uint32_t none = ~0u;

    using StepList = std::vector<const Step*>;
    struct Block {
        Int3 first;
        StepList steps;
    };

    size_t Index(Int3 at) const { return (size_t(at.z) * count.y + at.y) * count.x + at.x; }
    Vec3 Position(Vec3 at) const { return origin + at * cell; }

    /// No crease is left sharper than the grid can show.
    float Measure(const StepList& steps, Vec3 point, Color* color = nullptr) const {
        float distance = farAway, share = 0;
        for (const Step* step : steps) {
            if (!color && step->action == Action::Paint) continue;
            distance = step->Apply(distance, point, cell, share);
            if (color && step->color) *color = Mix(*color, *step->color, share);
        }
        return distance;
    }

    void Sample(Int3 first) {
        const Vec3 centre = Position(Vec3(first) + blockSize / 2.0f);
        // A block's corner is about 3.5 cells from its centre; 5.2 leaves slack for distances that
        // are a little overstated.
        const float reach = blockSize * cell * 1.3f;
        const float distance = Measure(everything, centre);
        if (std::abs(distance) > reach) {
            ForEachPoint(first, first + blockSize, 1,
                         [&](Int3 at) { samples[Index(at)] = distance; });
            return;
        }
        Block block{first};
        // A trim acts everywhere outside its solid, so distance cannot rule it out. The other
        // steps matter near or inside theirs, and the sum allows for the block's size and the
        // blends.
        for (const Step* step : everything)
            if (step->action == Action::Trim ||
                step->solid.distance(centre) < reach + step->blend + widestBlend + 2 * cell)
                block.steps.push_back(step);
        ForEachPoint(first, first + blockSize, 1,
                     [&](Int3 at) { samples[Index(at)] = Measure(block.steps, Position(at)); });
        blocks.push_back(std::move(block));
    }

    /// The mean of the points where the surface cuts the cell's edges, if it cuts any.
    std::optional<Vec3> Crossing(Int3 at) const {
        const auto offset = [](int corner) {
            return Int3(corner & 1, corner >> 1 & 1, corner >> 2);
        };
        float values[8];
        int inside = 0;
        for (int corner = 0; corner < 8; ++corner) {
            values[corner] = samples[Index(at + offset(corner))];
            inside += values[corner] < 0;
        }
        if (inside == 0 || inside == 8) return {};
        Vec4 sum(0);
        // Setting a bit that is already set gives b = a and no change of sign, so each of the
        // twelve edges counts once. Values of -1 and 3 cut an edge a quarter of the way along.
        for (int a = 0; a < 8; ++a)
            for (int b : {a | 1, a | 2, a | 4})
                if ((values[a] < 0) != (values[b] < 0)) {
                    const float t = values[a] / (values[a] - values[b]);
                    sum += Vec4(Mix(Vec3(offset(a)), Vec3(offset(b)), t), 1);
                }
        return Position(Vec3(at) + Vec3(sum) / sum.w);
    }

    void PlaceVertex(Int3 at, const StepList& steps) {
        const std::optional<Vec3> guess = Crossing(at);
        if (!guess) return;
        const float step = cell * 0.3f;
        Vec3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 offset(0);
            offset[axis] = step;
            slope[axis] = Measure(steps, *guess + offset) - Measure(steps, *guess - offset);
        }
        slope /= 2 * step;

        Vertex vertex{*guess};
        const float miss = Measure(steps, *guess, &vertex.color);
        // One Newton step onto the surface: the miss over the steepness is how far to go. The
        // clamp holds the vertex near its cell where the distance is uneven; without a slope it
        // stays at the guess.
        if (Length(slope) > 1e-4f) {
            vertex.normal = slope / Length(slope);
            vertex.position -= vertex.normal * Clamp(miss / Length(slope), -cell / 2, cell / 2);
        }
        vertex.uv = glm::clamp(Vec2((vertex.position - extent.min) / extent.Size()), 0.0f, 1.0f);
        vertex.occlusion = Openness(vertex);
        vertexOfCell[Index(at)] = mesh.vertices.size();
        mesh.vertices.push_back(vertex);
    }

    /// In the open, a point some way out along the normal is as far from every surface.
    float Openness(const Vertex& vertex) const {
        float openness = 0;
        for (float fraction : {0.03f, 0.08f}) {
            const float away = Length(extent.Size()) * fraction;
            // All steps are measured, since these points may lie outside the block. Two readings
            // of 0.5 give an openness of 0.685.
            openness += Clamp01(Measure(everything, vertex.position + vertex.normal * away) / away);
        }
        return Mix(0.3f, 1.0f, Clamp01(openness * 0.55f));
    }

    void JoinVertices(Int3 at) {
        const size_t here = Index(at);
        const size_t strides[3] = {1, size_t(count.x), size_t(count.x) * count.y};
        const bool inside = samples[here] < 0;
        for (int axis = 0; axis < 3; ++axis) {
            // A change of sign along this edge means that the surface cuts it, and the four cells
            // round the edge make the quad. A cell in a skipped block has no vertex.
            if (inside == (samples[here + strides[axis]] < 0)) continue;
            const size_t u = strides[(axis + 1) % 3], v = strides[(axis + 2) % 3];
            std::array quad{vertexOfCell[here], vertexOfCell[here - u], vertexOfCell[here - u - v],
                            vertexOfCell[here - v]};
            if (std::ranges::count(quad, none) > 0) continue;
            if (!inside) std::ranges::reverse(quad);
            const auto span = [&](int a, int b) {
                return LengthSquared(mesh.vertices[quad[a]].position -
                                     mesh.vertices[quad[b]].position);
            };
            // Puts the shorter diagonal between corners 0 and 2; rotating by one keeps the facing.
            if (span(1, 3) < span(0, 2)) std::ranges::rotate(quad, quad.begin() + 1);
            mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        }
    }

    Bounds extent;
    StepList everything;
    float widestBlend = 0;
    float cell;
    Vec3 origin;
    Int3 count;
    std::vector<float> samples;
    std::vector<uint32_t> vertexOfCell;
    std::vector<Block> blocks;
    MeshData mesh;
};

// Carving and trimming negate the distances, and so take the greater instead of the lesser. At
// -0.5 before and 0.2 deep in a carved ball, the lesser of 0.5 and -0.2 is -0.2, so the result is
// 0.2: outside.
float Clay::Step::Apply(float before, Vec3 point, float leastBlend, float& share) const {
    const float own = solid.distance(point), width = std::max(blend, leastBlend);
    switch (action) {
        case Action::Add:
            return SmoothLesser(before, own, width, share);
        case Action::Carve:
            return -SmoothLesser(-before, own, width, share);
        case Action::Trim:
            return -SmoothLesser(-before, -own, width, share);
        case Action::Paint:
            // A half on the solid's surface, all of it `width` inside and none `width` outside.
            share = 1 - SmoothStep(-width, width, own);
    }
    return before;
}

Clay& Clay::Add(Solid solid, Color color, float blend) {
    steps.push_back({Action::Add, std::move(solid), blend, color});
    return *this;
}

Clay& Clay::Carve(Solid solid, float blend, std::optional<Color> color) {
    steps.push_back({Action::Carve, std::move(solid), blend, color});
    return *this;
}

Clay& Clay::Trim(Solid solid, float blend, std::optional<Color> color) {
    steps.push_back({Action::Trim, std::move(solid), blend, color});
    return *this;
}

Clay& Clay::Paint(Solid solid, Color color, float blend) {
    steps.push_back({Action::Paint, std::move(solid), blend, color});
    return *this;
}

// With no steps this is `farAway`. Creases stay as sharp as asked, where `Build` rounds them over
// at least a cell.
float Clay::DistanceTo(Vec3 point) const {
    float distance = farAway, share = 0;
    for (const Step& step : steps) distance = step.Apply(distance, point, 1e-6f, share);
    return distance;
}

MeshData Clay::Build(float detail) const {
    Bounds extent;
    // Only additions can enlarge the shape. Trims do not shrink the box, so a heavily trimmed
    // shape gets fewer triangles.
    for (const Step& step : steps)
        if (step.action == Action::Add) extent.Include(step.solid.bounds);
    const Vec3 size = extent.Size();
    if (size.x * size.y * size.z <= 0 || detail <= 0) return {};
    return Mesher(*this, extent, detail).Build();
}

}  // namespace Art::Shapes
