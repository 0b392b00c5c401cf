#include "Scripts/toys/physics/peluche/LimitiVista.h"

#include <cmath>

namespace Toys::Peluche {
namespace {

/// The inner face of a wall box, from its centre.
float MezzoLato(const BoxCollider& muro, int asse) {
    return muro.Size()[asse] / 2;
}

}  // namespace

float LimitiVista::Altezza() const {
    return soffitto->Centre().y - MezzoLato(*soffitto, 1);
}

float LimitiVista::MezzaLarghezza() const {
    return destra->Centre().x - MezzoLato(*destra, 0);
}

void LimitiVista::Adatta() {
    // Where the top corners of the view meet the nearest plane that the bear reaches: lower and
    // narrower there than anywhere behind it, and the view only widens below them.
    float alto = altezzaMassima, largo = mezzaLarghezzaMassima;
    for (const Vec2& angolo : {Vec2(0, 1), Vec2(1, 1)}) {
        const std::optional<Vec3> punto =
            telecamera->ViewportRay(angolo).HitPlane({0, 0, zVicino}, Axis::forward);
        if (!punto) return;
        alto = std::min(alto, punto->y - sporgenza);
        largo = std::min(largo, std::abs(punto->x) - sporgenza);
    }
    alto = std::max(alto, altezzaMinima);
    largo = std::max(largo, mezzaLarghezzaMinima);
    // Moved only when the view has changed, so that the simulation is not woken for nothing.
    constexpr float tolleranza = 1e-4f;
    if (std::abs(alto - Altezza()) > tolleranza) {
        const Vec3 centro = soffitto->Centre();
        soffitto->SetCentre({centro.x, alto + MezzoLato(*soffitto, 1), centro.z});
    }
    if (std::abs(largo - MezzaLarghezza()) > tolleranza) {
        const Vec3 centro = destra->Centre();
        destra->SetCentre({largo + MezzoLato(*destra, 0), centro.y, centro.z});
        sinistra->SetCentre({-largo - MezzoLato(*sinistra, 0), centro.y, centro.z});
    }
}

}  // namespace Toys::Peluche
