#include "Scripts/toys/surface/pennaclick/Modelli.h"

#include "Art/Palette.h"

namespace Toys::PennaClick {

using namespace Art;
using namespace Art::Shapes;

namespace {

/// Lathes turn about +y; this lays one along the pen, its +y towards the button.
MeshData Coricato(MeshData mesh, float z = 0) {
    return Placed(std::move(mesh), {0, 0, z}, {90, 0, 0});
}

}  // namespace

MeshData ModelloFusto() {
    constexpr float r = raggioPenna;
    // From the grip up: the barrel swells a little towards the middle and closes in a cap.
    return Coricato(Lathe({{r * 0.94f, -1.5f},
                           {r, -0.4f},
                           {r * 1.02f, 1.2f},
                           {r * 0.98f, zCima - 0.25f},
                           {r * 0.9f, zCima},
                           {r * 0.7f, zCima + 0.02f}}));
}

MeshData ModelloImpugnatura() {
    constexpr float r = raggioPenna;
    Outline profilo{{r * 0.8f, -2.4f}, {r * 0.96f, -2.3f}};
    for (int anello = 0; anello < 9; ++anello) {
        const float z = -2.2f + anello * 0.08f;
        profilo.push_back({r * 1.04f, z});
        profilo.push_back({r * 0.99f, z + 0.04f});
    }
    profilo.push_back({r * 1.03f, -1.45f});
    profilo.push_back({r * 0.94f, -1.38f});
    // Its rings would make the usual steps round it the pen's most triangles, for no more to see.
    return Coricato(Lathe(profilo, 0.75f));
}

MeshData ModelloPuntale() {
    constexpr float r = raggioPenna;
    return Coricato(Lathe({{r * 0.82f, -2.32f},
                           {r * 0.8f, -2.6f},
                           {r * 0.5f, -3.05f},
                           {r * 0.2f, zPunta},
                           {r * 0.12f, zPunta + 0.02f}}));
}

MeshData ModelloClip() {
    // A flat strip of steel from the cap down the top of the barrel, ending in a rounded bead.
    const Path linea{{0, 0.1f, zCima - 0.15f}, {0, 0.04f, zCima - 0.5f}, {0, 0, 0.2f}};
    const MeshData striscia =
        Moved(Scaled(Tube(linea, 0.1f), {1.15f, 0.45f, 1}), {0, raggioPenna + 0.06f, 0});
    const MeshData anello = Coricato(Cylinder(raggioPenna * 1.05f, 0.16f, 0.03f), zCima - 0.2f);
    const MeshData goccia = Moved(Ellipsoid({0.12f, 0.07f, 0.17f}), {0, raggioPenna + 0.08f, 0.2f});
    return Combine({striscia, anello, goccia});
}

MeshData ModelloPulsante() {
    return Coricato(Lathe({{raggioPenna * 0.55f, zCima - 0.3f},
                           {raggioPenna * 0.58f, zCima + 0.2f},
                           {raggioPenna * 0.55f, zCima + 0.42f},
                           {0, zCima + 0.47f}}));
}

MeshData ModelloRefill() {
    return Coricato(Lathe({{0, 0}, {0.05f, 0.02f}, {0.06f, 0.12f}, {0.09f, 0.4f}, {0.1f, 1.2f}}));
}

MeshData ModelloFoglio(Vec2 misura) {
    MeshData foglio = Subdivided(Plane(misura), 0.5f);
    constexpr float riga = 0.55f;
    for (float z = -misura.y / 2 + riga; z < misura.y / 2 - 0.8f; z += riga)
        foglio = Striped(foglio, z - 0.012f, z + 0.012f, Color::Hex(0x9FC0DA), Axis::forward);
    // The red margin down the left.
    return Striped(foglio, -misura.x / 2 + 0.9f, -misura.x / 2 + 0.925f, Color::Hex(0xE39A98),
                   Axis::right);
}

}  // namespace Toys::PennaClick
