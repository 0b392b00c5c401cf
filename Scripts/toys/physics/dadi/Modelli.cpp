/*
 * Builds the die, the wooden tray and its felt from rounded shapes; the flat outlines are laid in
 * x and z by a quarter turn.
 */
#include "Scripts/toys/physics/dadi/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Dadi {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float raggioAngolo = 0.5f;

/// Lies flat, from y = 0 up to `altezza`.
MeshData Piatto(const Figure& figura, float altezza, float smusso) {
    // The extrusion is centred on its plane, so half the height lifts its underside to 0.
    return Moved(Turned(Extrude(figura, altezza, smusso), {90, 0, 0}), {0, altezza / 2, 0});
}

}  // namespace

MeshData ModelloDado() {
    return RoundedBox(Vec3(latoDado), 0.16f, 0.8f);
}

MeshData ModelloVassoio() {
    const Vec2 esterno = interno + Vec2(2 * spessoreBordo);
    Outline foro = RoundedRectangle(interno, raggioAngolo);
    std::ranges::reverse(foro);
    // An outer radius of 0.5 + 0.45 keeps the wall equally thick round the corners.
    const MeshData cornice = Piatto({RoundedRectangle(esterno, raggioAngolo + spessoreBordo), foro},
                                    altezzaBordo, 0.12f);
    const MeshData fondo =
        Moved(Piatto({RoundedRectangle(esterno, raggioAngolo + spessoreBordo)}, 0.2f, 0.05f),
              {0, -0.2f, 0});
    return Occluded(Combine({cornice, fondo}));
}

MeshData ModelloFeltro() {
    // Reaches 0.025 under the wall on each side, so no gap shows.
    return Turned(Fill(RoundedRectangle(interno + Vec2(0.05f), raggioAngolo)), {90, 0, 0});
}

}  // namespace Toys::Dadi
