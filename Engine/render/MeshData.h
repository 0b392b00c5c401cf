#pragma once

#include <cstdint>
#include <vector>

#include "Engine/math/Color.h"
#include "Engine/math/Geometry.h"

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::up;
    Vec2 uv;
    /// Multiplies the material's colour.
    Color color;
    /// How much of the ambient light arrives: 1 in the open, 0 deep in a crease.
    float occlusion = 1;
};

/// Triangles in ordinary memory. The front of (a, b, c) is the side that Cross(b - a, c - a) points
/// to, from which its corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Where in `indices` the second, third and later materials take over; empty for one material.
    std::vector<uint32_t> sectionStarts;

    /// A rectangle in the xy plane, centred, facing -z (a camera that looks along +z).
    static MeshData Quad(Vec2 size = Vec2(1));

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    /// Keeps the memory, for meshes that are rebuilt every frame.
    void Clear();
    /// Gives each vertex the area-weighted mean normal of the triangles that use it.
    void RecalculateNormals();
    Bounds CalculateBounds() const;
};

}  // namespace Engine
