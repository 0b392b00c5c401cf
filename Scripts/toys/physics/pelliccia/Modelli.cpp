#include "Scripts/toys/physics/pelliccia/Modelli.h"

namespace Toys::Pelliccia {
namespace {

/// Along each hair.
constexpr int tratti = 3;

/// One hair, turned `gradi` about the root from straight ahead: a strip whose edges are shaded as
/// if it were round.
void Pelo(MeshData& ciuffo, float lunghezza, float larghezza, float alzata, float gradi) {
    const Quat giro = AngleAxis(gradi, Axis::up);
    const uint32_t primo = static_cast<uint32_t>(ciuffo.vertices.size());
    for (int i = 0; i <= tratti; ++i) {
        const float t = float(i) / tratti;
        // It rises steeply from the skin and bends over towards its tip.
        const float y = alzata * (1 - (1 - t) * (1 - t));
        // Leant back all along, more than its shape says, so that the light falls on the fur as
        // it falls on velvet: brighter or darker by the way the hairs lie.
        const float pendenza = 2 * alzata * (1 - t);
        const Vec3 normale = Normalized(Vec3(0, lunghezza, -std::max(pendenza, 0.9f * lunghezza)));
        const float mezza = 0.5f * larghezza * (1 - 0.9f * t);
        const Color colore = Colors::white.Darker(0.22f * (1 - t) * (1 - t));
        for (const float lato : {-1.0f, 1.0f}) {
            Vertex vertice;
            vertice.position = giro * Vec3(lato * mezza, y, t * lunghezza);
            vertice.normal = giro * Normalized(normale + Vec3(0.6f * lato, 0, 0));
            vertice.color = colore;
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
    // For each unit of `lunghezza`: length, width and rise; then the turn from straight ahead.
    constexpr Vec4 peli[]{{1, 0.14f, 0.62f, 0},      {0.84f, 0.13f, 0.7f, -24},
                          {0.92f, 0.13f, 0.66f, 21}, {0.72f, 0.12f, 0.76f, -11},
                          {0.8f, 0.12f, 0.72f, 9},   {0.66f, 0.11f, 0.8f, 34},
                          {0.7f, 0.11f, 0.78f, -36}, {0.95f, 0.12f, 0.64f, -4}};
    for (const Vec4& pelo : peli)
        Pelo(ciuffo, pelo.x * lunghezza, pelo.y * lunghezza, pelo.z * lunghezza, pelo.w);
    return ciuffo;
}

}  // namespace Toys::Pelliccia
