/*
 * Clears a body's velocity and spin and resets its owner's rotation, each only if its flag asks
 * for it.
 */
#include "MirvoFramework/core/Corpi.h"

namespace MirvoFramework {

void Blocca(Body& corpo, bool rimuoviVelocita, bool rimuoviVelocitaAngolare,
            bool ripristinaRotazioneOriginale) {
    if (rimuoviVelocita) corpo.SetVelocity({});
    if (rimuoviVelocitaAngolare) corpo.SetSpin({});
    if (ripristinaRotazioneOriginale) corpo.Owner().SetRotation({});
}

}  // namespace MirvoFramework
