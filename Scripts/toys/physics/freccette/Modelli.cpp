#include "Scripts/toys/physics/freccette/Modelli.h"

#include <array>
#include <string>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Freccette {
namespace {

using namespace Art;
using namespace Art::Shapes;

/// Clockwise from the top.
constexpr std::array<int, 20> numeri{20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                     3,  19, 7,  16, 8,  11, 14, 9,  12, 5};
/// Radii of the rings, as fractions of the scoring edge.
constexpr float bull = 0.037f, bullEsterno = 0.094f, triploDentro = 0.582f, triploFuori = 0.629f,
                doppioDentro = 0.953f;

constexpr Color nero = Color::Hex(0x1E1D1B), crema = Color::Hex(0xEFE2C2),
                rosso = Color::Hex(0xC8372D), verde = Color::Hex(0x23824A);

/// A piece of ring from radius `da` to `a`, between two angles in degrees clockwise from the top.
Outline Settore(float da, float a, float inizio, float fine) {
    Outline figura;
    constexpr int passi = 6;
    for (int i = 0; i <= passi; ++i) {
        const float g = Radians(Lerp(inizio, fine, i / float(passi)));
        figura.emplace_back(a * std::sin(g), a * std::cos(g));
    }
    for (int i = passi; i >= 0; --i) {
        const float g = Radians(Lerp(inizio, fine, i / float(passi)));
        figura.emplace_back(da * std::sin(g), da * std::cos(g));
    }
    return figura;
}

/// Flat on the board's face, a little in front of it by `davanti`.
MeshData Faccia(const Outline& figura, float davanti, Color colore) {
    return Painted(Moved(Fill(figura), {0, 0, -davanti}), colore);
}

}  // namespace

MeshData ModelloBersaglio() {
    std::vector<MeshData> parti;
    const float r = raggioPunti;
    for (int i = 0; i < 20; ++i) {
        const float inizio = 18.0f * i - 9, fine = inizio + 18;
        const bool pari = i % 2 == 0;
        const Color campo = pari ? nero : crema, anello = pari ? rosso : verde;
        parti.push_back(
            Faccia(Settore(r * bullEsterno, r * triploDentro, inizio, fine), 0.02f, campo));
        parti.push_back(
            Faccia(Settore(r * triploDentro, r * triploFuori, inizio, fine), 0.025f, anello));
        parti.push_back(
            Faccia(Settore(r * triploFuori, r * doppioDentro, inizio, fine), 0.02f, campo));
        parti.push_back(Faccia(Settore(r * doppioDentro, r, inizio, fine), 0.025f, anello));

        const Figure cifre = Letters(std::to_string(numeri[i]), 0.3f);
        const Rect misura = Extent(cifre);
        const float g = Radians(18.0f * i);
        const Vec2 posto =
            (r + 0.27f) * Vec2(std::sin(g), std::cos(g)) - misura.Size() / 2.0f - misura.min;
        MeshData numero = Painted(Moved(Fill(cifre), {posto.x, posto.y, -0.03f}), Palette::white);
        parti.push_back(std::move(numero));
    }
    parti.push_back(Faccia(Circle(r * bullEsterno, {}, 1), 0.025f, verde));
    parti.push_back(Faccia(Circle(r * bull, {}, 0.6f), 0.03f, rosso));
    // The black surround that carries the numbers, and the thin wire round the rings.
    parti.push_back(Painted(
        Moved(Turned(Cylinder(raggioBersaglio, 0.16f, 0.05f, 1.5f), {-90, 0, 0}), {0, 0, 0.17f}),
        nero.Lighter(0.05f)));
    parti.push_back(
        Painted(Moved(Turned(Torus(r + 0.01f, 0.012f, 1.5f), {90, 0, 0}), {0, 0, -0.03f}),
                Color::Hex(0xC9CBCF)));
    return Moved(Combine(parti), {centroBersaglio.x, centroBersaglio.y, zBersaglio});
}

MeshData ModelloParete() {
    // Green plaster, brightest round the board where a lamp lights it.
    MeshData intonaco =
        Moved(Turned(Plane({40, 30}, {24, 18}), {-90, 0, 0}), {0, 6, zBersaglio + 0.2f});
    intonaco = Painted(std::move(intonaco), [](Vec3 p) {
        const float luce = 1 - SmoothStep(0.5f, 5.5f, Distance(Vec2(p.x, p.y), centroBersaglio));
        return Lerp(Color::Hex(0x244C43), Color::Hex(0x3C7566), luce);
    });
    // Below a rail, the wall is panelled in wood, where the dart waits.
    constexpr float rotaia = -0.9f;
    const MeshData pannelli =
        Painted(Moved(RoundedBox({40, 20, 0.1f}, 0.02f), {0, rotaia - 10, zBersaglio + 0.12f}),
                Color::Hex(0x8A5A3A));
    const MeshData listello =
        Painted(Moved(RoundedBox({40, 0.22f, 0.2f}, 0.06f), {0, rotaia, zBersaglio + 0.06f}),
                Color::Hex(0x6B432A));
    return Combine({intonaco, pannelli, listello});
}

MeshData ModelloFreccetta() {
    const MeshData punta = Painted(
        Lathe({{0, 0}, {0.012f, 0.05f}, {0.018f, 0.25f}, {0.02f, 0.27f}}), Color::Hex(0xD7D9DC));
    MeshData fusto = Lathe({{0.02f, 0.27f},
                            {0.045f, 0.33f},
                            {0.05f, 0.55f},
                            {0.035f, 0.62f},
                            {0.016f, 0.66f},
                            {0.012f, 0.95f},
                            {0, 0.96f}});
    fusto = Striped(Painted(fusto, Color::Hex(0x3B3F46)), 0.36f, 0.4f, Color::Hex(0xE0B44C));
    fusto = Striped(fusto, 0.46f, 0.5f, Color::Hex(0xE0B44C));
    std::vector<MeshData> parti{punta, fusto};
    // Four feathers at the back.
    const Outline penna = Spline({{0.01f, 0.7f}, {0.09f, 0.78f}, {0.13f, 0.96f}, {0.01f, 0.95f}});
    for (int i = 0; i < 4; ++i)
        parti.push_back(
            Painted(Turned(Turned(Extrude(penna, 0.006f, 0.002f), {0, 90, 0}), {0, 90.0f * i, 0}),
                    i % 2 ? Palette::coral : Palette::white));
    // Made along +y, then laid along +z.
    return Turned(Combine(parti), {-90, 0, 0});
}

}  // namespace Toys::Freccette
