/*
 * Builds the gallery's meshes from code: turned profiles for the glassware, boxes from corner to
 * corner for the case, and sine-folded sheets for the cloth. The boards and the lining are
 * measured from the constants in `Modelli.h`, which the colliders and places in `Scena.cpp` use as
 * well, so a changed constant moves both. Cloth and lining carry their colours or shade painted
 * into the mesh.
 */
#include "Scripts/toys/physics/vetri/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Vetri {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color velluto = Color::Hex(0xA8323C);
constexpr Color frangia = Color::Hex(0xE2B85A);

// From two opposite corners to a size and a centre: the upper shelf, from y 3.9 to 4.2, becomes a
// box 0.3 thick moved to 4.05.
MeshData Asse(Vec3 min, Vec3 max) {
    return Moved(RoundedBox(max - min, 0.06f, 0.6f), (min + max) / 2.0f);
}

/// Velvet hanging in folds `passo` apart across x, facing -z.
MeshData Pieghe(float da, float a, float basso, float alto, float passo, float profondita) {
    // Eight columns to a fold keep the wave round: 40 across in folds of 1.6 is 25 folds and 200
    // columns.
    const int colonne = std::max(8, static_cast<int>((a - da) / passo * 8));
    return Surface({colonne, 6}, [=](Vec2 uv) {
        const float x = Mix(da, a, uv.x);
        // The wave follows x itself and not `uv`, so strips with the same step fold in phase
        // wherever they begin.
        return Vec3(x, Mix(basso, alto, uv.y), profondita * std::sin(2 * pi * x / passo));
    });
}

}  // namespace

// Up the outside from the foot, over the lip at 2.2 and down the inside to the axis; at 1.75 the
// wall is 0.58 - 0.555 = 0.025 thick.
MeshData ModelloCalice() {
    return Lathe({{0, 0},
                  {0.55f, 0},
                  {0.58f, 0.04f},
                  {0.5f, 0.08f},
                  {0.14f, 0.14f},
                  {0.07f, 0.3f},
                  {0.065f, 0.8f},
                  {0.1f, 0.95f},
                  {0.38f, 1.12f},
                  {0.55f, 1.42f},
                  {0.58f, 1.75f},
                  {0.54f, 2.12f},
                  {0.53f, 2.2f},
                  {0.51f, 2.19f},
                  {0.52f, 2.1f},
                  {0.555f, 1.75f},
                  {0.525f, 1.44f},
                  {0.36f, 1.16f},
                  {0, 1.07f}},
                 0.7f);
}

MeshData ModelloBottiglia() {
    return Lathe({{0, 0},         {0.6f, 0},      {0.66f, 0.07f}, {0.67f, 0.4f},  {0.67f, 1.9f},
                  {0.58f, 2.3f},  {0.27f, 2.62f}, {0.21f, 2.85f}, {0.21f, 3.12f}, {0.25f, 3.15f},
                  {0.25f, 3.28f}, {0.2f, 3.31f},  {0.17f, 3.28f}, {0.17f, 2.85f}, {0.23f, 2.6f},
                  {0.55f, 2.28f}, {0.63f, 1.9f},  {0.63f, 0.4f},  {0.5f, 0.2f},   {0, 0.25f}},
                 0.7f);
}

MeshData SagomaCalice() {
    return Revolve(
        {{0, 0}, {0.55f, 0}, {0.12f, 0.15f}, {0.12f, 1}, {0.58f, 1.6f}, {0.54f, 2.2f}, {0, 2.2f}},
        0, 0.3f);
}

MeshData SagomaBottiglia() {
    return Revolve({{0, 0}, {0.67f, 0}, {0.67f, 1.9f}, {0.25f, 2.62f}, {0.25f, 3.3f}, {0, 3.3f}}, 0,
                   0.3f);
}

MeshData ModelloScaffale() {
    constexpr float x = mezzaLarghezzaScaffale, z = profonditaScaffale / 2, s = spessoreAsse;
    return Combine({Asse({-x - s, quotaPavimento, -z}, {x + s, 0, z}),
                    Asse({-x, quotaRipianoAlto - s, -z}, {x, quotaRipianoAlto, z}),
                    Asse({-x - s, quotaCielo, -z}, {x + s, quotaCielo + s, z}),
                    Asse({-x - s, quotaPavimento, -z}, {-x, quotaCielo, z}),
                    Asse({x, quotaPavimento, -z}, {x + s, quotaCielo, z}),
                    // A cornice along the top.
                    Asse({-x - s - 0.15f, quotaCielo + s, -z - 0.15f},
                         {x + s + 0.15f, quotaCielo + s + 0.25f, z})});
}

MeshData ModelloFodera() {
    // Shaded by the boards above and beside it, softly, as no shadow map could at this size.
    constexpr float x = mezzaLarghezzaScaffale;
    MeshData fodera = Grid({2 * x, quotaCielo}, {24, 48});
    fodera = Moved(std::move(fodera), {0, quotaCielo / 2, profonditaScaffale / 2 - 0.1f});
    return Painted(std::move(fodera), [](Vec3 p) {
        // How far the point lies below the board over it: at y = 3 that is 3.9 - 3 = 0.9, where
        // this shade has faded from 0.55 to 0.2.
        const float sotto =
            p.y < quotaRipianoAlto ? quotaRipianoAlto - spessoreAsse - p.y : quotaCielo - p.y;
        // Board above, both sides, then a wider shade from the -x side alone. In the top corner on
        // that side they add up to 1.15, hence the cap of 0.7.
        const float ombra = 0.55f * std::exp(-sotto / 0.9f) +
                            0.35f * std::exp(-(mezzaLarghezzaScaffale - std::abs(p.x)) / 0.6f) +
                            0.25f * std::exp(-std::max(0.0f, p.x + mezzaLarghezzaScaffale) / 1.5f);
        return Colors::white.Darker(std::min(ombra, 0.7f));
    });
}

MeshData ModelloParete() {
    return Moved(Grid({80, 60}, {1, 1}), {0, 20, profonditaScaffale / 2 + 0.4f});
}

MeshData ModelloPalco() {
    return Moved(Plane({80, 90}, {1, 1}), {0, quotaPavimento, -30});
}

MeshData ModelloSipario(float larghezza, float altezza) {
    MeshData tenda =
        Painted(Pieghe(-larghezza / 2, larghezza / 2, 0.4f, altezza, 1.6f, 0.22f), velluto);
    // Its folds are 0.02 deeper and stand 0.02 nearer the viewer, so the fringe is nowhere behind
    // the velvet it overlaps from 0.4 to 0.45.
    MeshData orlo = Painted(Pieghe(-larghezza / 2, larghezza / 2, 0, 0.45f, 1.6f, 0.24f), frangia);
    return Combine({tenda, Moved(orlo, {0, 0, -0.02f})});
}

MeshData ModelloQuinte() {
    std::vector<MeshData> parti;
    for (const float lato : {-1.0f, 1.0f}) {
        // Gathered in at a tie-back, so that the drape curves away from the shelves.
        MeshData drappo = Deformed(Pieghe(0, 4, quotaPavimento, 16, 0.8f, 0.18f), [](Vec3 p) {
            const float d = (p.y - 3.5f) / 2.5f, stringi = std::exp(-d * d);
            return Vec3(p.x * (1 - 0.45f * stringi), p.y, p.z);
        });
        if (lato < 0) drappo = Scaled(drappo, {-1, 1, 1});
        parti.push_back(Painted(Moved(drappo, {lato * 5.1f, 0, -1.6f}), velluto));
        parti.push_back(
            Painted(Moved(Torus(0.35f, 0.07f, 0.5f), {lato * 5.8f, 3.5f, -1.8f}), frangia));
    }
    // The pelmet, scalloped along its hem.
    MeshData mantovana = Deformed(Pieghe(-20, 20, 0, 2.2f, 2.4f, 0.12f), [](Vec3 p) {
        // Scallops 2.4 wide: the hem stays at 0 where x is 0 and rises 0.35 at x = 1.2. Just the
        // lowest row moves, and the next, at least 2.2 / 6 = 0.37 up, stays above it.
        const float festone = 0.35f * std::abs(std::sin(pi * p.x / 2.4f));
        return Vec3(p.x, p.y < 0.01f ? festone : p.y, p.z);
    });
    parti.push_back(Painted(Moved(mantovana, {0, quotaCielo + 1.9f, -2}), velluto));
    parti.push_back(
        Painted(Moved(Pieghe(-20, 20, 0, 8, 2.4f, 0.12f), {0, quotaCielo + 4, -2}), velluto));
    parti.push_back(Painted(Moved(Tube({{-20, 0, 0}, {20, 0, 0}}, 0.1f, {.smooth = false}),
                                  {0, quotaCielo + 1.95f, -2.15f}),
                            frangia));
    return Combine(parti);
}

}  // namespace Toys::Vetri
