/*
 * Holds the owner's world position within limits that are switched on one by one, at the moment of
 * the frame that the settings choose.
 */
#include "MirvoFramework/core/LimitaPosizione.h"

namespace MirvoFramework {

void LimitaPosizione::LimitaSe(TipoUpdate momento) {
    if (tipoUpdate == momento) Limita();
}

// Does nothing while inactive, even when called directly. On each axis the minimum is applied last
// and so wins if limits cross: with a maximum of 3 and a minimum of 4, x = 5 ends at 4.
void LimitaPosizione::Limita() {
    if (!isAttivo) return;
    Vec3 punto = Owner().Position();
    if (limitaMassimaX) punto.x = std::min(punto.x, limiteMassimoX);
    if (limitaMinimaX) punto.x = std::max(punto.x, limiteMinimoX);
    if (limitaMassimaY) punto.y = std::min(punto.y, limiteMassimoY);
    if (limitaMinimaY) punto.y = std::max(punto.y, limiteMinimoY);
    if (limitaMassimaZ) punto.z = std::min(punto.z, limiteMassimoZ);
    if (limitaMinimaZ) punto.z = std::max(punto.z, limiteMinimoZ);
    // Writing a pose would also put a body there, and wake it.
    if (punto != Owner().Position()) Owner().SetPosition(punto);
}

}  // namespace MirvoFramework
