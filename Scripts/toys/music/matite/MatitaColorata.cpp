/*
 * Lifts, lowers and paints a single pencil, leaving its place in the row to the controller's
 * OnFrame.
 */
#include "Scripts/toys/music/matite/MatitaColorata.h"

#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/music/matite/ControllerMatiteColorate.h"

namespace Toys::Matite {

void MatitaColorata::PrendiMatita() {
    PortaAllAltezza(controller->coordinataMatitaSollevata);
}

void MatitaColorata::PortaAllAltezza(float altezza) {
    posizioneIniziale = Owner().Position();
    // Only the body's local height changes, and a quick release replaces a lift still in progress.
    MirvoTween::MuoviY(mesh->Owner(), altezza, 0.1f).SetLocalCoordinate().SetCancellaTweenSimili();
}

void MatitaColorata::Colora(Color colore) {
    MaterialPtr& vernice = mesh->materials[1];
    // Cloned first, so that painting this pencil leaves other users of the material alone.
    vernice = vernice->Clone();
    vernice->Set(proprietaColore, colore);
}

void MatitaColorata::ScambiaPosto(Vec3 posizione) {
    MirvoTween::Muovi(Owner(), posizione, velocitaMovimento);
}

}  // namespace Toys::Matite
