/*
 * Builds the lake's meshes from formulas and simple solids, each function returning one finished
 * mesh. The buoy and the hills carry their colours in the mesh itself, so one material can draw a
 * shape of several colours. Both ridges of the shore take their outline from AltezzaRiva, so a
 * change to its waves moves them together.
 */
#include "Scripts/toys/physics/skimming/Modelli.h"

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Skimming {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color rosso = Color::Hex(0xD8483E);
constexpr float larghezzaPontile = 1.1f;
constexpr float zInizioPontile = -6;
constexpr float spessoreTavola = 0.05f;

/// A strip of hills `quanto` farther off than the near shore, as tall as `scala` of its hills.
MeshData Colline(float quanto, float scala, float spostamento, Color colore, Color base) {
    constexpr float mezzaLarghezza = 140;
    MeshData colline = Surface({160, 1}, [=](Vec2 uv) {
        const float x = Lerp(-mezzaLarghezza, mezzaLarghezza, uv.x);
        // The lower row of points sits at -0.3, under the water, so no gap shows along the shore;
        // the upper row follows the outline.
        const float y = uv.y * (AltezzaRiva(x + spostamento) * scala) - (1 - uv.y) * 0.3f;
        return Vec3(x, y, zRiva + quanto);
    });
    return Painted(std::move(colline), [=](Vec3 p) {
        return Lerp(base, colore, SmoothStep(-0.3f, 2.0f, p.y));
    });
}

}  // namespace

// The three waves add at most 1.95 either way, so the height stays between 0.35 and 4.25 and the
// ridge never dips under the water.
float AltezzaRiva(float x) {
    return 2.3f + 1.1f * std::sin(x * 0.045f + 1) + 0.6f * std::sin(x * 0.12f + 2.2f) +
           0.25f * std::sin(x * 0.37f + 0.4f);
}

MeshData ModelloSasso() {
    MeshData sasso = Ellipsoid({raggioSasso, 0.045f, raggioSasso * 0.78f}, 0.8f);
    // Thicker at one end and a little lopsided, as a worn pebble is.
    sasso = Deformed(std::move(sasso), [](Vec3 p) {
        // From 0.72 of the thickness at x = -raggioSasso to 1.28 at the other end.
        const float spessore = 1 + 0.28f * p.x / raggioSasso;
        return Vec3(p.x, p.y * spessore, p.z + 0.02f * p.x * p.x / raggioSasso);
    });
    return Roughened(std::move(sasso), 0.006f, 0.05f, 3);
}

MeshData ModelloBoa() {
    const MeshData galleggiante =
        Lathe({{0, -0.42f}, {0.28f, -0.34f}, {0.44f, -0.05f}, {0.42f, 0.2f}, {0.26f, 0.42f},
               {0.1f, 0.5f}, {0, 0.5f}});
    // Red goes on first because painting covers the whole mesh; the white band is then laid over
    // it.
    MeshData corpo = Striped(Painted(galleggiante, rosso), 0.02f, 0.24f, Palette::white);
    const MeshData albero = Moved(Cylinder(0.045f, 0.55f), {0, 0.74f, 0});
    const MeshData pomo = Painted(Moved(Sphere(0.09f, 0.5f), {0, 1.04f, 0}), rosso);
    return Combine({corpo, Painted(albero, Palette::white), pomo});
}

MeshData ModelloPontile() {
    std::vector<MeshData> parti;
    constexpr float passo = 0.26f;
    // Starts run from -6 to -0.02, which makes 24 planks, the last ending at z = 0.225, just past
    // the stone.
    for (float z = zInizioPontile; z < 0.2f; z += passo) {
        // Taken from z, not from a random number, so the jetty comes out the same each time.
        const float scarto = 0.01f * std::sin(z * 7.3f);
        parti.push_back(Moved(RoundedBox({larghezzaPontile + scarto, spessoreTavola, passo - 0.03f},
                                         0.012f, 0.4f),
                              {scarto, altezzaSasso - 0.06f, z + passo / 2}));
    }
    for (const float z : {-4.0f, -1.8f, 0.15f}) {
        for (const float lato : {-1.0f, 1.0f}) {
            parti.push_back(Moved(Cylinder(0.07f, 1.6f, 0.02f, 0.5f),
                                  {lato * (larghezzaPontile / 2 - 0.06f), -0.62f, z}));
        }
    }
    return Combine(parti);
}

MeshData ModelloRiva() {
    // With no offset and a scale of 1 the near ridge is exactly AltezzaRiva; the far one is
    // shifted by 37 so that its hills do not repeat the near ones.
    return Combine({Colline(0, 1, 0, Color::Hex(0x5E6587), Color::Hex(0x4D5475)),
                    Colline(18, 1.5f, 37, Color::Hex(0x9488AE), Color::Hex(0xA898B4))});
}

}  // namespace Toys::Skimming
