#pragma once

#include <span>

#include "Engine/render/MeshData.h"

namespace ToyKit {

using namespace Engine;

/// Finds the surface of merging spheres by marching cubes, on a grid that fills a box round the
/// origin. It walks from each sphere to the surface and floods along it, so the cost follows the
/// surface and not the grid; what one pass has worked out is stamped rather than cleared.
class GrigliaMetaball {
public:
    using Int3 = glm::ivec3;

    /// How each blob's share of the field falls away from its centre.
    enum class Caduta {
        /// Its weight over the distance. It reaches far, so that blobs swell as they near each
        /// other and melt into soft shapes, as in a lava lamp.
        Inversa,
        /// (1 - (distance / weight)²)², and nothing beyond the weight. Many small blobs stay apart
        /// until they nearly touch, as drops do; at level 0.3 a lone one's radius is 0.67 of its
        /// weight, and two alike merge when their gap is a third of their radius.
        Compatta,
    };

    /// Cells along each axis, in a box of that size in the blobs' units: a flat box with flat cells
    /// along its short side keeps the cells cubes and the spheres round.
    explicit GrigliaMetaball(Int3 dimensioni, Vec3 misura = Vec3(1),
                             Caduta caduta = Caduta::Inversa);

    /// Replaces `mesh` by the surface where the field is `isoLevel`. A blob is a centre and, in w,
    /// its weight.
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
    Vec3 Posizione(Int3 p) const { return (Vec3(p) / Vec3(dimensioni) - 0.5f) * misura; }
    float Campo(Int3 p);
    /// The field's slope away from the blobs at a point, which is the surface's normal there.
    Vec3 Fuori(Vec3 posizione) const;
    /// With a compact falloff: sorts the blobs into boxes as wide as the widest reach, so that a
    /// point need only look at those in its own box.
    void Smista();
    /// The blobs that may reach a point: with a compact falloff, those of its box.
    const std::vector<uint32_t>& Vicine(Vec3 posizione) const;
    uint32_t Vertice(Int3 a, Int3 b, MeshData& mesh);
    /// False if the cube is outside the grid or has been visited in this pass.
    bool Visita(Int3 cubo);
    /// Adds the cube's triangles; false if it has none.
    bool DoCube(Int3 cubo, MeshData& mesh);
    void Inonda(Int3 cubo, MeshData& mesh);

    Int3 dimensioni;
    Vec3 misura;
    Caduta caduta;
    std::vector<Nodo> nodi;
    std::vector<Int3> daEsplorare;
    std::vector<Vec4> sfere;
    std::vector<uint32_t> tutte;
    /// With a compact falloff, one over each blob's weight squared.
    std::vector<float> inversi;
    Int3 scatole{1};
    float latoScatola = 1;
    std::vector<std::vector<uint32_t>> inScatola;
    std::vector<uint32_t> piene;
    float soglia = 0;
    uint32_t pctr = 0;
};

}  // namespace ToyKit
