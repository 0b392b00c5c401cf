#include "Scripts/toys/physics/pelliccia/Modelli.h"

namespace Toys::Pelliccia {
namespace {

/// Along each lock.
constexpr int tratti = 3;

/// One lock of hairs, turned `gradi` about the root from straight ahead: a strip that rises off
/// the skin and bends over, on which the shader draws the hairs, across u and along v.
void Ciocca(MeshData& ciuffo, float lunghezza, float larghezza, float alzata, float gradi,
            float fianco) {
    const Quat giro = AngleAxis(gradi, Axis::up);
    const uint32_t primo = static_cast<uint32_t>(ciuffo.vertices.size());
    // Leant back alike all along, so that the light falls on the fur as it falls on velvet: a
    // shade brighter or darker by the way the hairs lie, and never black.
    const Vec3 normale = Normalized(Vec3(0, 1, -0.45f));
    for (int i = 0; i <= tratti; ++i) {
        const float t = float(i) / tratti;
        // It rises steeply from the skin and bends over towards its tip.
        const float y = alzata * (1 - (1 - t) * (1 - t));
        // A lock fans out a little from its root, and its hairs end in their own tips.
        const float mezza = 0.5f * larghezza * (0.75f + 0.35f * t);
        for (const float lato : {-1.0f, 1.0f}) {
            Vertex vertice;
            vertice.position = giro * Vec3(lato * mezza, y, t * lunghezza) + Vec3(fianco, 0, 0);
            vertice.normal = giro * Normalized(normale + Vec3(0.35f * lato, 0, 0));
            vertice.uv = Vec2(0.5f + 0.5f * lato, t);
            // Deep in the pelt, by the roots, little of the room's light arrives.
            vertice.occlusion = 0.7f + 0.3f * t;
            ciuffo.vertices.push_back(vertice);
        }
    }
    for (uint32_t i = 0; i < tratti; ++i) {
        const uint32_t a = primo + 2 * i;
        ciuffo.AddQuad(a, a + 2, a + 3, a + 1);
    }
}

}  // namespace

MeshData ModelloCiuffo(float lunghezza) {
    MeshData ciuffo;
    struct Forma {
        /// For each unit of `lunghezza`: length, width, rise and how far aside the root stands.
        float lungo, largo, alto, fianco;
        /// The turn from straight ahead.
        float gradi;
    };
    // The shorter locks stand higher, so that the tuft is round on top. The highest go first, so
    // that what they hide of the others is never lit.
    constexpr Forma ciocche[]{
        {0.84f, 0.4f, 0.62f, -0.15f, -13}, {0.9f, 0.4f, 0.57f, 0.15f, 12}, {1, 0.44f, 0.5f, 0, -1}};
    for (const Forma& c : ciocche)
        Ciocca(ciuffo, c.lungo * lunghezza, c.largo * lunghezza, c.alto * lunghezza, c.gradi,
               c.fianco * lunghezza);
    return ciuffo;
}

}  // namespace Toys::Pelliccia
