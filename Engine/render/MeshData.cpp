/*
 * Makes a quad and derives normals and bounds from plain lists of vertices and indices.
 */
#include "Engine/render/MeshData.h"

namespace Engine {

MeshData MeshData::Quad(Vec2 size) {
    MeshData quad;
    // Clockwise as seen from -z, which makes that side the front. Size 1 spans -0.5 to 0.5.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quad.vertices.push_back({Vec3((uv - 0.5f) * size, 0), Axis::back, uv});
    }
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
    sectionStarts.clear();
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
               &c = vertices[indices[i + 2]];
        // The length of the cross product is twice the triangle's area, so large triangles weigh
        // more without further work.
        const Vec3 weighted = Cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    for (Vertex& vertex : vertices) {
        // The sum is as small as the triangles are, so `Normalized` could take it for zero.
        const float length = Length(vertex.normal);
        // A vertex that no triangle uses has a sum of zero and gets up instead of a division by
        // zero.
        vertex.normal = length > 0 ? vertex.normal / length : Axis::up;
    }
}

Bounds MeshData::CalculateBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace Engine
