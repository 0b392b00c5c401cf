/*
 * Sets gravity and starts the shake detector, then on each frame without a shake puts
 * potenzaInclinazione back to the value it had at the start.
 */
#include "Scripts/toys/physics/palleappiccicose/ControllerStickyBall.h"

#include "Engine/physics/Physics.h"

namespace Toys::PalleAppiccicose {

void ControllerStickyBall::OnStart() {
    Physics::SetGravity(gravitaIniziale);
    potenzaInclinazioneIniziale = potenzaInclinazione;
    AvviaRilevatoreShake();
}

void ControllerStickyBall::OnFrame() {
    if (!ScuotiSeAgitato(palleRigid)) potenzaInclinazione = potenzaInclinazioneIniziale;
}

}  // namespace Toys::PalleAppiccicose
