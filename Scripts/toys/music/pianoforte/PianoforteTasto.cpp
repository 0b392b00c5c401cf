/*
 * Turns the count of fingers on a key into sound and motion: Premi starts the note when the count
 * leaves 0, and Rilascia fades it when the last finger goes.
 */
#include "Scripts/toys/music/pianoforte/PianoforteTasto.h"

#include <algorithm>

#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Pianoforte {

void PianoforteTasto::Premi() {
    const int prima = tocchiSulTasto;
    ImpostaTocchiSulTasto(1);
    // A further finger is counted but does not strike the note again.
    if (prima > 0) return;
    VibrationManager::Instance()->VibraMedium(true, 0);
    Suona();
}

void PianoforteTasto::Rilascia() {
    const int prima = tocchiSulTasto;
    ImpostaTocchiSulTasto(-1);
    if (prima <= 1) InterrompiSuono();
}

void PianoforteTasto::OnRelease(Tocco& tocco) {
    if (tocco.isOnGameObject) Rilascia();
}

void PianoforteTasto::ImpostaTocchiSulTasto(int daAggiungere) {
    tocchiSulTasto = tocchiSulTastoPrecedenti = std::max(tocchiSulTasto + daAggiungere, 0);
}

void PianoforteTasto::Suona() {
    audioSource->volume = 1;
    audioSource->Play();
    // This also ends the fade that InterrompiSuono ties to the same object, which would otherwise
    // go on drawing the new note's volume down to 0.
    MirvoTween::Cancella(Owner());
    MirvoTween::RuotaZ(Owner(), inclinazione, 0.05f);
}

void PianoforteTasto::InterrompiSuono() {
    MirvoTween::Cancella(Owner());
    MirvoTween::RuotaZ(Owner(), 0, 0.1f);
    MirvoTween::Valore(Owner(), audioSource->volume, 0, tempoDissolvenza)
        .SetOnUpdate([sorgente = audioSource](float volume) {
            if (sorgente) sorgente->volume = volume;
        });
}

}  // namespace Toys::Pianoforte
