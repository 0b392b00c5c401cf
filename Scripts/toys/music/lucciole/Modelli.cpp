/*
 * Builds the scene's meshes from parametric surfaces and paints each in a flat tone or by a
 * function of position. The backdrop is stacked from grass at z 1 to sky at z 5 and merged into
 * one mesh, while the cell outline is a thin ring of its own.
 */
#include "Scripts/toys/music/lucciole/Modelli.h"

#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Lucciole {
namespace {

using namespace Art::Shapes;

constexpr float mezzoPrato = 70;
/// Below what the drifting camera ever sees.
constexpr float yFondo = -mezzaVista - 4;

MeshData Cielo() {
    const Gradient notte{{{-14, Color::Hex(0x2A5C66)},
                          {4, Color::Hex(0x1C3550)},
                          {mezzaVista, Color::Hex(0x181E3F)}}};
    // Spans y from -29 to 29; the 24 rows let the colour follow the gradient's stops.
    return Painted(Moved(Grid({2 * mezzoPrato, -2 * yFondo}, {1, 24}), {0, 0, 5}),
                   [&](Vec3 p) { return notte.Evaluate(p.y); });
}

MeshData Collina(float altezza, float z, Color colore) {
    return Painted(Surface({90, 1},
                           [&](Vec2 uv) {
                               const float x = Mix(-mezzoPrato, mezzoPrato, uv.x);
                               // The z term shifts the phase, so the hills at z 3 and z 4 do not
                               // crest at the same x.
                               const float cresta = altezza + 2.2f * std::sin(x * 0.13f + z * 2.4f);
                               return Vec3(x, Mix(yFondo, cresta, uv.y), z);
                           }),
                   colore);
}

MeshData Erba(int fili, float altezza, float z, Color colore) {
    Dice dadi(fili);
    MeshData erba;
    for (int i = 0; i < fili; ++i) {
        // Each blade falls at random within its own slot, 140 / 150 or about 0.93 units in the
        // near row, so neither gaps nor clumps grow large.
        const float x = Mix(-mezzoPrato, mezzoPrato, (i + dadi.Value()) / fili);
        const float alto = altezza * dadi.Range(0.55f, 1.0f), piega = dadi.Range(-3.0f, 3.0f);
        Append(erba, Surface({1, 7}, [&](Vec2 uv) {
                   // Tapers from about 0.91 at the root to 0.009 at the tip, so the blade never
                   // quite closes to a point.
                   const float largo = 0.9f * (1.01f - uv.y * uv.y);
                   return Vec3(x + piega * uv.y * uv.y * uv.y + largo * (uv.x - 0.5f),
                               yFondo + alto * uv.y, z);
               }));
    }
    return Painted(std::move(erba), colore);
}

}  // namespace

MeshData ModelloPrato() {
    // Nearest first, so that what it hides is never shaded.
    return Combine({Erba(150, 11, 1, Color::Hex(0x0C2228)), Erba(120, 15, 2, Color::Hex(0x123238)),
                    Collina(-17, 3, Color::Hex(0x153941)), Collina(-11, 4, Color::Hex(0x1B444F)),
                    Cielo()});
}

MeshData ModelloCella() {
    // Clear at both edges of the line, which keeps so fine a one from shimmering.
    constexpr float spessore = 0.12f;
    const MeshData linea = Surface({6, 2}, [](Vec2 uv) {
        // The two steps across give radii of raggioCella - 0.12, raggioCella and raggioCella +
        // 0.12, which the painting below turns into alphas of 0, 1 and 0.
        return Vec3(Direction(90 - 360 * uv.x) * (raggioCella + spessore * (2 * uv.y - 1)), 0);
    });
    return Painted(linea, [](Vec3 p) {
        return Colors::white.WithAlpha(Clamp01(1 - std::abs(Length(p) - raggioCella) / spessore));
    });
}

}  // namespace Toys::Lucciole
