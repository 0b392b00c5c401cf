/*
 * Shapes the cob's core, stalk, kernels and husk in code. The core and the husk both take their
 * radius from `RaggioChicchi`, so a change to that profile moves them together and keeps the core
 * below the kernels and the leaves above them.
 */
#include "Scripts/toys/physics/popcorn/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Popcorn {

using namespace Art;
using namespace Shapes;

// Cubing `t` holds back the narrowing: halfway up, only an eighth of it has happened, giving about
// 0.69. The second factor draws the foot in by 5%, to about 0.70. Heights beyond either end take
// that end's radius.
float RaggioChicchi(float y) {
    const float t = std::clamp((y - yPiede) / (yCima - yPiede), 0.0f, 1.0f);
    return Mix(raggioPiede, raggioCima, t * t * t) * (1 - 0.05f * (1 - t) * (1 - t));
}

// Eleven rows leave ten gaps over 168 degrees, 16.8 each: about 0.205 at a radius of 0.7.
float LarghezzaFila(float raggio) {
    return raggio * Radians(2 * angoloFile) / (file - 1);
}

MeshData ModelloTutolo() {
    Outline profilo{{0, yGambo}, {0.5f, yGambo + 0.08f}};
    for (int i = 0; i <= 10; ++i) {
        const float y = Mix(yPiede - 0.2f, yCima, i / 10.0f);
        // Stays 0.13 inside the kernels' faces, so that they stand out from the core.
        profilo.push_back({RaggioChicchi(y) - 0.13f, y});
    }
    profilo.insert(profilo.end(), {{0.18f, yCima + 0.16f}, {0, yCima + 0.2f}});
    return Painted(Lathe(profilo), Color::Hex(0xD9BC78));
}

MeshData ModelloGambo() {
    const MeshData gambo = Moved(Cylinder(0.3f, 0.5f, 0.08f), {0, yGambo - 0.25f, 0});
    return Painted(Roughened(gambo, 0.015f, 0.12f, 3), Color::Hex(0xB8B078));
}

MeshPtr ModelloChicco() {
    // Wider than deep, narrowing towards the core, its face a little domed.
    MeshData chicco = RoundedBox({0.25f, 0.285f, 0.3f}, 0.1f, 0.4f);
    chicco = Deformed(std::move(chicco), [](Vec3 p) {
        // Runs from 0 at the face, z = -0.15, to 1 at the inner end, where the width has lost 28%
        // and the height 15%.
        const float dentro = std::clamp((p.z + 0.15f) / 0.3f, 0.0f, 1.0f);
        p.x *= 1 - 0.28f * dentro;
        p.y *= 1 - 0.15f * dentro;
        // Pushes the middle of the face out by 0.035, fading to nothing about 0.14 from its
        // centre.
        if (p.z < 0) p.z -= 0.035f * (1 - std::min(1.0f, (p.x * p.x + p.y * p.y) / 0.02f));
        return p;
    });
    return Mesh::Create(Moved(std::move(chicco), {0, 0, 0.08f}));
}

MeshData ModelloFoglie() {
    struct Foglia {
        float centro, mezzaLarghezza, altezza, apertura;
    };
    // Two in front that part down the middle, and two behind.
    const Foglia foglie[] = {{-52, 78, 4.2f, 0.35f},
                             {50, 80, 4.6f, 0.3f},
                             {-150, 70, 4.8f, 0.2f},
                             {150, 70, 4.4f, 0.25f}};
    std::vector<MeshData> parti;
    int indice = 0;
    for (const Foglia& foglia : foglie) {
        // Each leaf lies 0.03 outside the one before, so that overlapping leaves do not share a
        // surface.
        const float strato = 0.16f + 0.03f * indice++;
        MeshData lamina = Surface({26, 24}, [&](Vec2 uv) {
            const float v = uv.y, y = yGambo + v * foglia.altezza;
            // Broad at the foot and drawn to a point.
            const float larghezza = foglia.mezzaLarghezza * std::sqrt(std::max(0.0f, 1 - v * v));
            const float angolo = Radians(foglia.centro + (uv.x * 2 - 1) * larghezza);
            // The lowest tenth widens from the stalk, 0.32, to the cob's own radius.
            const float aderente = v < 0.1f ? Mix(0.32f, RaggioChicchi(y), v / 0.1f)
                                            : RaggioChicchi(std::min(y, yCima));
            const float r = aderente + strato + foglia.apertura * v * v * v;
            // Heights are measured from the leaf's foot, so squashing the husk along y draws it
            // down to the stalk.
            return Vec3(r * std::sin(angolo), v * foglia.altezza, -r * std::cos(angolo));
        });
        parti.push_back(Painted(std::move(lamina), [](Vec3 p) {
            // Fine veins along the leaf.
            const float vena = 0.5f + 0.5f * std::sin(std::atan2(p.x, -p.z) * 70);
            return Mix(Color::Hex(0xC9D39A), Color::Hex(0xA9BB73), vena * 0.6f);
        }));
    }
    return Occluded(Combine(parti));
}

MaterialPtr Buccia() {
    MaterialPtr buccia = Material::Lit({Colors::white, 0.7f});
    // A leaf is a single sheet, and its inner side can be seen too.
    buccia->state.twoSided = true;
    return buccia;
}

}  // namespace Toys::Popcorn
