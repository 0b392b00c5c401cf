/*
 * Estimates how much of the sky each vertex can see and darkens its ambient light to match. For
 * each of 48 directions, the mesh and its surroundings are drawn into a small grid of heights, and
 * each vertex that faces that way is compared with the height above it. The results are weighted
 * by how squarely the vertex faces the direction. Threads only read the mesh and write to sums of
 * their own; the mesh is changed after they have all finished.
 */
#include "Art/meshes/Edits.h"

#include <thread>
#include <vector>

namespace Art::Shapes {
namespace {

constexpr int viewCount = 48;
constexpr int resolution = 96;

/// How high things reach towards one direction of the sky, on a small grid across it.
class SkyView {
public:
    SkyView(Vec3 direction, Vec3 centre, float texel)
        : centre(centre), heights(resolution * resolution, -infinity) {
        const Vec3 side = Perpendicular(direction);
        // The transpose of three perpendicular unit axes is their inverse. Dividing by the texel
        // puts heights in texels too, which Openness counts on.
        toView = glm::transpose(glm::mat3(side, Cross(direction, side), direction)) / texel;
    }

    void Draw(const MeshData& mesh) {
        std::vector<Vec3> points;
        points.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) points.push_back(InView(vertex.position));
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            Draw(points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]);
    }

    /// 1 where nothing is above the point, easing to 0 just below a surface.
    float Openness(Vec3 point) const {
        const Vec3 p = InView(point);
        // Adding a half rounds to the nearest cell. Points off the grid use the cell at its
        // border.
        const Int2 at = glm::clamp(Int2(Vec2(p) + 0.5f), 0, resolution - 1);
        // The slack of 1.5 texels keeps a surface from shading itself on so coarse a grid. A point
        // 0.5 below the height is fully open, one 1 below is half open, and from 1.5 down it is
        // closed.
        return Clamp01(p.z + 1.5f - heights[at.y * resolution + at.x]);
    }

private:
    Vec3 InView(Vec3 point) const {
        return toView * (point - centre) + Vec3(resolution / 2, resolution / 2, 0);
    }

    void Draw(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 ab = b - a, ac = c - a;
        // Signed, and divided out below, so triangles of either winding are drawn.
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0) return;
        // Rounds up to the first cell centre, with the far end left out: 2.3 to 5.7 covers cells
        // 3, 4 and 5. The clamp keeps surroundings that reach beyond the grid from writing outside
        // it.
        const auto first = [](float low) { return int(Clamp(low + 0.999f, 0, resolution)); };
        const int left = first(std::min({a.x, b.x, c.x})), right = first(std::max({a.x, b.x, c.x}));
        const int low = first(std::min({a.y, b.y, c.y})), high = first(std::max({a.y, b.y, c.y}));
        for (int y = low; y < high; ++y)
            for (int x = left; x < right; ++x) {
                const float u = ((x - a.x) * ac.y - (y - a.y) * ac.x) / area;
                const float v = ((y - a.y) * ab.x - (x - a.x) * ab.y) / area;
                float& height = heights[y * resolution + x];
                if (u >= 0 && v >= 0 && u + v <= 1)
                    height = std::max(height, a.z + u * ab.z + v * ac.z);
            }
    }

    Vec3 centre;
    glm::mat3 toView;
    std::vector<float> heights;
};

/// Directions spread evenly over the sphere, along a golden-angle spiral.
Vec3 SkyDirection(int index) {
    // Equal steps in height cut a sphere into bands of equal area. They run from 0.979 down to
    // -0.979 and miss the poles.
    const float y = 1 - (2 * index + 1.0f) / viewCount;
    const Vec2 around = Direction(137.508f * index) * std::sqrt(1 - y * y);
    return {around.x, y, around.y};
}

}  // namespace

MeshData Occluded(MeshData mesh, const MeshData& surroundings, float strength) {
    const Bounds bounds = mesh.CalculateBounds();
    // The diagonal spans 92 of the 96 cells, so the mesh fits from any direction.
    const float texel = Length(bounds.Size()) / (resolution - 4);
    if (texel == 0) return mesh;
    // The views are drawn in a few fixed groups at once, and the groups summed in order, so that
    // the result is the same on any number of cores.
    constexpr int groupCount = 8;
    struct Sums {
        std::vector<float> open, whole;
    };
    std::vector<Sums> groups(groupCount);
    const auto look = [&](int group) {
        Sums& sums = groups[group];
        sums.open.assign(mesh.vertices.size(), 0);
        sums.whole.assign(mesh.vertices.size(), 0);
        // Group 3 takes views 3, 11, 19, 27, 35 and 43.
        for (int index = group; index < viewCount; index += groupCount) {
            const Vec3 direction = SkyDirection(index);
            SkyView view(direction, bounds.Centre(), texel);
            view.Draw(mesh);
            view.Draw(surroundings);
            for (size_t i = 0; i < mesh.vertices.size(); ++i) {
                const Vertex& vertex = mesh.vertices[i];
                const float facing = Dot(vertex.normal, direction);
                if (facing <= 0) continue;
                sums.whole[i] += facing;
                sums.open[i] +=
                    facing * view.Openness(vertex.position + vertex.normal * (0.8f * texel));
            }
        }
    };
    {
        // The block's end joins the threads, which must happen before the sums are read.
        std::vector<std::jthread> helpers;
        for (int group = 1; group < groupCount; ++group) helpers.emplace_back(look, group);
        look(0);
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        float open = 0, whole = 0;
        for (const Sums& sums : groups) open += sums.open[i], whole += sums.whole[i];
        // At strength 0.85 a fully enclosed vertex keeps 0.15. This multiplies what is there, so
        // repeated calls add up. A vertex that faced no view, as with a zero normal, is left
        // alone.
        if (whole > 0) mesh.vertices[i].occlusion *= Mix(1.0f, open / whole, strength);
    }
    return mesh;
}

}  // namespace Art::Shapes
