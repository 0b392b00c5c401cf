#pragma once

#include <span>

#include "Engine/render/MeshData.h"

namespace ToyKit {

using namespace Engine;

/// Finds the surface of merging spheres by marching cubes, on a grid that fills the unit box round
/// the origin. It walks from each sphere to the surface and floods along it, so the cost follows
/// the surface and not the grid; what one pass has worked out is stamped rather than cleared.
class GrigliaMetaball {
public:
    using Int3 = glm::ivec3;

    /// Cells along each axis.
    explicit GrigliaMetaball(Int3 dimensioni);

    /// Replaces `mesh` by the surface where the sum of weight over distance is `isoLevel`. A blob
    /// is a centre and, in w, its weight.
    void March(std::span<const Vec4> blobs, float isoLevel, MeshData& mesh);

private:
    /// A grid point, with the cube and the three edges that begin at it.
    struct Nodo {
        float campo = 0;
        uint32_t stampCampo = 0;
        uint32_t stampCubo = 0;
        uint32_t stampSpigolo[3] = {};
        uint32_t vertice[3] = {};
    };

    Nodo& At(Int3 p) { return nodi[(p.x * (dimensioni.y + 1) + p.y) * (dimensioni.z + 1) + p.z]; }
    Vec3 Posizione(Int3 p) const { return Vec3(p) / Vec3(dimensioni) - 0.5f; }
    float Campo(Int3 p);
    uint32_t Vertice(Int3 a, Int3 b, MeshData& mesh);
    /// False if the cube is outside the grid or has been visited in this pass.
    bool Visita(Int3 cubo);
    /// Adds the cube's triangles; false if it has none.
    bool DoCube(Int3 cubo, MeshData& mesh);
    void Inonda(Int3 cubo, MeshData& mesh);

    Int3 dimensioni;
    std::vector<Nodo> nodi;
    std::vector<Int3> daEsplorare;
    std::vector<Vec4> sfere;
    float soglia = 0;
    uint32_t pctr = 0;
};

}  // namespace ToyKit
