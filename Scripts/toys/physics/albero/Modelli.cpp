#include "Scripts/toys/physics/albero/Modelli.h"

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Engine/math/Random.h"

namespace Toys::Albero {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float giro = 2 * pi;
/// Boughs round one ring.
constexpr int rami = 11;

/// Rises to 1 in the middle of each bough and falls to 0 between two.
float Ramo(float angolo, float fase) {
    return 0.5f + 0.5f * std::cos(angolo * rami + fase);
}

/// The ring's shape, in `passi` steps round and down.
MeshData Chioma(float raggio, float altezza, int seme, Int2 passi) {
    const float fase = static_cast<float>(seme) * 1.7f;
    return Surface(passi, [=](Vec2 uv) {
        const float angolo = uv.x * giro, v = uv.y;
        const float ramo = Ramo(angolo, fase);
        // Each bough reaches out and droops at its tip; between two the hem is shorter.
        const float r = Lerp(0.1f, raggio * (0.8f + 0.2f * ramo), std::pow(v, 0.85f));
        const float y = -v * altezza - v * v * (0.05f + 0.14f * ramo) * altezza;
        return Vec3(std::cos(angolo) * r, y, std::sin(angolo) * r);
    });
}

}  // namespace

MeshData ModelloPalco(float raggio, float altezza, int seme) {
    MeshData palco = Chioma(raggio, altezza, seme, {rami * 12, 10});
    palco = Roughened(std::move(palco), 0.035f, 0.05f, seme);
    return Painted(std::move(palco), [=](Vec3 p) {
        const float angolo = std::atan2(p.z, p.x);
        // Needles: fine streaks along each bough, darker deep in and lighter at the tips.
        const float aghi = 0.5f + 0.5f * std::sin(angolo * 140 + p.y * 9);
        const float fuori = std::clamp(std::sqrt(p.x * p.x + p.z * p.z) / raggio, 0.0f, 1.0f);
        const Color scuro = Color::Hex(0x1E4A32), chiaro = Color::Hex(0x4F8C55);
        return Lerp(scuro, chiaro, std::clamp(fuori * 0.8f + aghi * 0.25f - 0.1f, 0.0f, 1.0f));
    });
}

MeshData ModelloOmbraPalco(float raggio, float altezza, int seme) {
    return Chioma(raggio, altezza, seme, {rami * 6, 5});
}

MeshData ModelloLuci(float raggio, float altezza, int seme) {
    std::vector<MeshData> luci;
    // A bulb is a few pixels across, and there are sixty of them: a few steps round it.
    const MeshData lampadina = Sphere(0.045f, 0.2f);
    const int quante = static_cast<int>(raggio * 9);
    for (int i = 0; i < quante; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(quante);
        const float angolo = t * giro + static_cast<float>(seme);
        // A string that winds down a little across the ring.
        const float v = 0.45f + 0.3f * t;
        const float r = Lerp(0.1f, raggio * 0.88f, std::pow(v, 0.85f)) + 0.02f;
        const float y = -v * altezza - v * v * 0.06f * altezza;
        const Color warm[] = {Color::Hex(0xFFD27A), Color::Hex(0xFFB04A), Color::Hex(0xFFE9B8),
                              Color::Hex(0xFF8A4A)};
        const Color colore = warm[(i + seme) % 4];
        luci.push_back(
            Painted(Moved(lampadina, {std::cos(angolo) * r, y, std::sin(angolo) * r}), colore));
    }
    return Combine(luci);
}

MeshData ModelloStella() {
    return Painted(Extrude(Star(5, 0.34f, 0.15f, 0.03f), 0.09f, 0.03f), Color::Hex(0xF4C64E));
}

MeshData ModelloTronco() {
    return Painted(Moved(Cylinder(0.15f, 0.9f, 0.02f), {0, 0.45f, 0}), Color::Hex(0x6B4429));
}

MeshData ModelloPalla() {
    return Sphere(raggioPalla, 0.8f);
}

MeshData ModelloCappuccio() {
    const MeshData cappuccio = Moved(Cylinder(0.045f, 0.06f, 0.01f, 0.5f), {0, raggioPalla, 0});
    const MeshData anello = Moved(Turned(Torus(0.025f, 0.007f, 0.4f), {90, 0, 0}),
                                  {0, raggioPalla + 0.055f, 0});
    return Painted(Combine({cappuccio, anello}), Color::Hex(0xE3C070));
}

std::vector<std::pair<MeshData, Vec3>> ModelliSchegge(int seme) {
    std::vector<std::pair<MeshData, Vec3>> schegge;
    for (Shard& pezzo : Shattered(Subdivided(Sphere(raggioPalla, 0.6f), 0.05f), 9, seme))
        schegge.emplace_back(std::move(pezzo.mesh), pezzo.centre);
    return schegge;
}

}  // namespace Toys::Albero
