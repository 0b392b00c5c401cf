#include "Scripts/toys/surface/inchiostromorbido/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::InchiostroMorbido {
namespace {

using namespace Art::Shapes;

/// Up the pen from the point: where the brush goes into the grip, and the grip into the barrel.
constexpr float finePunta = 0.42f, fineGrip = 1.15f, lunghezza = 3.4f;
constexpr float raggio = 0.13f;

}  // namespace

MeshData ModelloPenna() {
    // A soft tip that swells from a fine point, like hair full of ink.
    const MeshData punta = Lathe({{0, 0},
                                  {0.012f, 0.02f},
                                  {0.035f, 0.1f},
                                  {0.058f, 0.22f},
                                  {0.068f, 0.34f},
                                  {0.07f, finePunta + 0.03f}});
    const MeshData grip = Lathe({{0.066f, finePunta},
                                 {0.09f, finePunta + 0.13f},
                                 {0.105f, fineGrip - 0.3f},
                                 {0.115f, fineGrip}});
    const MeshData corpo = Lathe({{0.118f, fineGrip + 0.02f},
                                  {raggio, fineGrip + 0.2f},
                                  {raggio + 0.006f, 2.4f},
                                  {raggio - 0.004f, lunghezza - 0.18f},
                                  {0.1f, lunghezza - 0.03f},
                                  {0, lunghezza}});
    const MeshData anello =
        Moved(Cylinder(raggio + 0.008f, 0.08f, 0.012f), {0, fineGrip + 0.04f, 0});
    const MeshData anelloAlto = Moved(Cylinder(raggio + 0.005f, 0.045f, 0.01f), {0, 2.7f, 0});
    const MeshData clip =
        Moved(RoundedBox({0.06f, 1.0f, 0.035f}, 0.016f), {0, 2.25f, -raggio - 0.025f});
    const MeshData metallo = Combine({anello, anelloAlto, clip});
    return Sections({punta, grip, corpo, metallo});
}

MeshData ModelloSottomano(Vec2 dimensioni) {
    return Placed(Extrude(RoundedRectangle(dimensioni, 0.2f), 0.05f, 0.02f), {0, 0.025f, 0},
                  {90, 0, 0});
}

}  // namespace Toys::InchiostroMorbido
