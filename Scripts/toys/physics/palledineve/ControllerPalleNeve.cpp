/*
 * Each frame hands the shake and the tilt on to the flakes, and restores the starting tilt
 * strength whenever no shake is reported.
 */
#include "Scripts/toys/physics/palledineve/ControllerPalleNeve.h"

#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PalleDiNeve {

void ControllerPalleNeve::OnStart() {
    potenzaInclinazioneIniziale = potenzaInclinazione;
    AvviaRilevatoreShake();
}

void ControllerPalleNeve::OnFrame() {
    const bool agitato = ScuotiSeAgitato(palleRigid);
    if (!agitato) potenzaInclinazione = potenzaInclinazioneIniziale;
    if (!fiocchi) return;
    if (agitato) fiocchi->Scuoti();
    fiocchi->Inclina(Vec2(inclinazione));
}

void ControllerPalleNeve::ScalaTesta(float scala) {
    // Stops a press still growing the head, so that it cannot fight the release.
    MirvoTween::Cancella(testaPupazzo);
    MirvoTween::Scala(testaPupazzo, scala, 0.1f);
}

}  // namespace Toys::PalleDiNeve
