/*
 * Builds the toy's meshes in code and keeps no state between calls. The star and the streamers
 * share one centre and take their size from raggioPinata, so they fit together under one parent.
 * The star is painted in whites so that a material can tint it, while the streamers and the rope
 * carry their final colours.
 */
#include "Scripts/toys/physics/pinata/Modelli.h"

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Pinata {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioInterno = 0.55f;

/// Rows of cut tissue: each row's lower edge is a run of little teeth.
Color Frangia(Vec3 p) {
    constexpr float fila = 0.16f;
    // A triangle wave from 0 to 0.5 along x, 22 teeth to the unit, shifted by half a tooth between
    // front and back.
    const float denti =
        std::abs(std::fmod(std::abs(p.x) * 22 + (p.z < 0 ? 0.0f : 0.5f), 1.0f) - 0.5f);
    // Adding 2 keeps the height positive all over the star. At y 0 with denti 0, 2 / 0.16 is 12.5:
    // row 12, a light one, with ombra 0.95.
    const float riga = std::floor((p.y + 2 + denti * 0.07f) / fila);
    const bool chiara = static_cast<int>(riga) % 2 == 0;
    const float ombra = 0.9f + 0.1f * std::fmod((p.y + 2 + denti * 0.07f) / fila, 1.0f);
    return (chiara ? Palette::white : Palette::white.Darker(0.16f)).Darker(1 - ombra);
}

}  // namespace

MeshData ModelloStella() {
    const Outline stella = Star(5, raggioPinata * 1.15f, raggioInterno, 0.12f);
    MeshData corpo = Subdivided(Extrude(stella, 0.8f, 0.18f), 0.07f);
    return Painted(std::move(corpo), Frangia);
}

MeshData ModelloNastri() {
    std::vector<MeshData> nastri;
    const Color colori[] = {Palette::coral, Palette::butter,   Palette::sky,
                            Palette::sage,  Palette::lavender, Palette::rose};
    int n = 0;
    for (const float angolo : {-126.0f, -54.0f}) {
        const float a = Radians(angolo);
        const Vec3 punta(std::cos(a) * raggioPinata, std::sin(a) * raggioPinata, 0);
        for (int i = 0; i < 3; ++i, ++n) {
            // Multiplied by 1, 2 and 3 down the path, so the three ribbons fan out: their ends lie
            // at -0.14, 0.04 and 0.22 from the point.
            const float dx = (i - 1) * 0.06f;
            const Path via{punta + Vec3(dx, 0, 0), punta + Vec3(dx * 2, -0.35f, -0.03f),
                           punta + Vec3(dx * 3 + 0.04f, -0.75f, 0.02f)};
            nastri.push_back(Painted(Scaled(Tube(via, 0.03f), {1, 1, 0.3f}), colori[n % 6]));
        }
    }
    return Combine(nastri);
}

std::vector<MeshData> ModelliCaramelle() {
    const MeshData coda = Turned(Cone(0.015f, 0.08f, 0.11f, 0.01f, 0.5f), {0, 0, -90});
    const auto incartata = [&](MeshData dolce, float mezzaLunghezza) {
        return Combine({std::move(dolce), Moved(coda, {mezzaLunghezza, 0, 0}),
                        Moved(Turned(coda, {0, 180, 0}), {-mezzaLunghezza, 0, 0})});
    };
    // An oval sweet, a round one and a long toffee, each twisted shut at both ends.
    return {incartata(Ellipsoid({0.15f, 0.1f, 0.1f}, 0.5f), 0.13f),
            incartata(Sphere(0.1f, 0.5f), 0.09f),
            incartata(Turned(Cylinder(0.085f, 0.24f, 0.04f, 0.5f), {0, 0, 90}), 0.13f)};
}

MeshData ModelloCorda() {
    // Raised by half its length so that the origin is at the lower end; a y scale then equals the
    // rope's length.
    return Painted(Moved(Cylinder(0.045f, 1, 0, 0.5f), {0, 0.5f, 0}), Color::Hex(0xD8C3A0));
}

}  // namespace Toys::Pinata
