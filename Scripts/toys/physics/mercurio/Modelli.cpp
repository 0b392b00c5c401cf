/*
 * Builds the tray as one mesh from an extruded ring for the rim and a thin slab for the floor.
 */
#include "Scripts/toys/physics/mercurio/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::Mercurio {

using namespace Art::Shapes;

MeshData ModelloVassoio() {
    constexpr float fondo = spessoreFondo;
    const Vec2 fuori = vano + Vec2(2 * spessoreBordo);
    const Figure cornice{RoundedRectangle(fuori, raggioAngoli + spessoreBordo),
                         RoundedRectangle(vano, raggioAngoli)};
    const float alto = altezzaBordo + fondo;
    // It is 0.54 high and centred at 0.15, so it spans -0.12 to 0.42.
    const MeshData bordo =
        Moved(Turned(Extrude(cornice, alto, 0.13f), {90, 0, 0}), {0, alto / 2 - fondo, 0});
    // Wider than the opening by 0.1 a side, so that it runs into the rim without a gap.
    const MeshData piano = Moved(
        Turned(Extrude(RoundedRectangle(vano + Vec2(0.2f), raggioAngoli + 0.1f), fondo, 0.02f),
               {90, 0, 0}),
        {0, -fondo / 2, 0});
    return Occluded(Combine({bordo, piano}));
}

}  // namespace Toys::Mercurio
