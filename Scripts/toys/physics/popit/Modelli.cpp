/*
 * Builds the board flat in x and y, then turns it to lie in x and z.
 */
#include "Scripts/toys/physics/popit/Modelli.h"

#include "Art/Palette.h"
#include "Art/Shapes.h"
#include "Scripts/toys/physics/common/BolleSilicone.h"

namespace Toys::PopIt {

using namespace Art;
using namespace Shapes;

namespace {

Outline Contorno(float rientro) {
    return RoundedRectangle(Vec2(ingombro.x, ingombro.z) - 2 * rientro, 0.72f - rientro);
}

}  // namespace

std::vector<Vec2> CentriBolle() {
    std::vector<Vec2> centri;
    // Counting rows down puts the top first: centres run from (-2, 3) to (2, -3).
    for (int riga = griglia.y - 1; riga >= 0; --riga) {
        for (int colonna = 0; colonna < griglia.x; ++colonna)
            centri.push_back(Vec2(colonna, riga) - Vec2(griglia - 1) / 2.0f);
    }
    return centri;
}

MeshData ModelloPlancia() {
    Figure foglio{Contorno(0.1f)};
    for (Vec2 centro : CentriBolle())
        foglio.push_back(Circle(raggioColletto - 0.012f, centro, 0.5f));
    const MeshData bordo = Extrude(Figure{Contorno(0), Contorno(0.19f)}, ingombro.y, 0.095f);
    const MeshData gradino = Extrude(Figure{Contorno(0.1f), Contorno(0.26f)}, 0.1f, 0.05f);
    return Turned(Combine({Fill(foglio), bordo, gradino}), {90, 0, 0});
}

}  // namespace Toys::PopIt
