/*
 * Turns the first contact at `sogliaRottura` or faster into a break: the striker is slowed, the
 * pieces are thrown outwards and `onRotto` is told once, as `isRotto` stops later contacts.
 */
#include "Scripts/toys/physics/vetri/Vetro.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"

namespace Toys::Vetri {

void Vetro::OnContactBegin(const Contact& urto) {
    if (isRotto || urto.Speed() < sogliaRottura) return;
    isRotto = true;
    const Vec3 colpo = urto.relativeVelocity;
    // A ball that hits at 40 goes on at 14.
    if (const Handle<Body> palla = urto.OtherObject().Get<Body>())
        palla->SetVelocity(colpo * trattenuta);

    rompi->Rompi();
    Dice& caso = Random();
    for (const Handle<Body>& pezzo : rompi->pezziRigidbody) {
        const Vec3 via =
            Normalized(pezzo->Owner().Position() - urto.point + caso.InsideSphere() * 0.3f);
        pezzo->SetVelocity(colpo * 0.2f + via * caso.Range(velocitaSchegge.x, velocitaSchegge.y) +
                           Axis::up * 2.5f);
        pezzo->SetSpin(caso.OnSphere() * caso.Range(4.0f, 14.0f));
    }
    onRotto();
}

}  // namespace Toys::Vetri
