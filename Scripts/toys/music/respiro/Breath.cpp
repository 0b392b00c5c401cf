/*
 * Runs the breathing loop. Avvio fetches the veil's material, which the tweens write to, and
 * starts the first inhale; Fase then sets the word, starts the tweens for one phase and, when the
 * bubble's tween ends, hands over to the other phase.
 */
#include "Scripts/toys/music/respiro/Breath.h"

#include "Engine/render/Renderer.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Respiro {

Routine Breath::Avvio() {
    co_await NextFrame();
    materialeTransizione = overlayTransizione->Get<Renderer>()->materials.front();
    Ingrandisci();
}

void Breath::Fase(bool inspira) {
    meshFilterBreath->text = (inspira ? mesh_IN : mesh_OUT).GetStringaTradotta();
    const float tempo = tempoRespiro;
    MirvoTween::Valore(overlayTransizione, 0, 1, tempo)
        .SetOnUpdate(std::function<void(float)>([this](float valore) {
            Color colore = materialeTransizione->GetColor();
            colore.a = curvaTransizione.Evaluate(valore);
            materialeTransizione->SetColor(colore);
        }));
    MirvoTween::Scala(scrittaBreath, inspira ? scalaFinaleScritta : scalaInizialeScritta, tempo)
        .SetCurva(inspira ? easingBreathInScritta : easingBreathOutScritta);
    // Of the tweens here this one alone carries the hand-over; a second would start two phases at
    // once and split the loop.
    MirvoTween::Scala(bolla, inspira ? scalaFinaleBolla : scalaInizialeBolla, tempo)
        .SetCurva(inspira ? easingBreathIn : easingBreathOut)
        .SetOnComplete(*this, inspira ? &Breath::Riduci : &Breath::Ingrandisci);
    MirvoTween::Scala(bollaSfondo, inspira ? scalaFinaleBollaSfondo : scalaInizialeBollaSfondo,
                      tempo)
        .SetCurva(inspira ? easingBreathIn : easingBreathOut);
}

void Breath::CambiaVelocita(float valore) {
    constexpr float tempi[] = {7, 6, 5, 3.5f, 2};
    const int indice = static_cast<int>(valore);
    // The cast drops the fraction, so 0.5 becomes 0, no longer equals `valore` and leaves the
    // length as it was; so do -1 and 5, outside the table.
    if (static_cast<float>(indice) != valore || indice < 0 || indice > 4) return;
    tempoRespiro = tempi[indice];
}

void Breath::ToggleMusica() {
    muto = !muto;
    // Stops a fade still under way, or two tweens would write the volume by turns.
    MirvoTween::Cancella(myAudioSource->Owner());
    MirvoTween::Valore(myAudioSource->Owner(), muto ? 1.0f : 0.0f, muto ? 0.0f : 1.0f, 0.3f)
        .SetOnUpdate(std::function<void(float)>(
            [sorgente = myAudioSource](float volume) { sorgente->volume = volume; }));
}

void Breath::SetVolume(float volume) {
    myAudioSource->volume = modificatoreVolume * volume;
}

}  // namespace Toys::Respiro
