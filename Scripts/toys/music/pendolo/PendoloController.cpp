/*
 * Steps a shared index through the speeds, hands the chosen one to every pendulum, and plays their
 * tick.
 */
#include "Scripts/toys/music/pendolo/PendoloController.h"

#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Pendoli {

void PendoloController::AumentaVelocita() {
    if (velocitaAmmesse.empty()) return;
    // With three speeds, index 2 goes to 3 % 3 = 0.
    modalita = (modalita + 1) % static_cast<int>(velocitaAmmesse.size());
    for (const Handle<Pendolo>& pendolo : pendoli) pendolo->velocita = velocitaAmmesse[modalita];
}

void PendoloController::Suono() {
    Play(suonoTick, 1, 0.1f, 1, 0, false, true);
}

}  // namespace Toys::Pendoli
