/*
 * Drives a looping progress, raises the events it passes and hands the curve's value to the
 * derived class. `OnFrame` calls `Avanza` while playing, and a one-shot is a coroutine that
 * restarts the progress and waits for `Avanza` to report the end of the cycle.
 */
#include "MirvoFramework/tween/AnimatoreCiclico.h"

#include "Engine/platform/Log.h"
#include "Engine/platform/Runtime.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

Curve AnimatoreCiclico::AndataERitorno() {
    return Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
}

Curve AnimatoreCiclico::Onda() {
    return {{{0, 0, 7.305895f, 7.305895f},
             {0.25f, 1},
             {0.5f, 0, -6.919f, -6.919f},
             {0.75f, -1},
             {1, 0, 7.27f, 7.27f}}};
}

// Starts the cycle directly, so an override of `PlayOneShot` is not used here.
void AnimatoreCiclico::BottonePlayOneShot() {
    if (!Runtime::IsRunning()) return Log::Warning("{}: Vai in Play mode!", nome);
    Run(UnCiclo());
}

// The reference lasts only until the next event is added, which may move the list.
EventoAnimazione& AnimatoreCiclico::AggiungiEvento(float percentuale) {
    EventoAnimazione& nuovo = eventiAnimazione.emplace_back();
    nuovo.percentualeProgresso = percentuale;
    return nuovo;
}

void AnimatoreCiclico::OnValidate() {
    // Needed by the offset: at progress 0 an offset of 0.25 evaluates the curve at -0.25, which
    // looping turns into 0.75.
    curva.before = curva.after = Curve::Wrap::Loop;
}

void AnimatoreCiclico::OnFrame() {
    if (isPlaying) Avanza(TempoFrame());
}

float AnimatoreCiclico::TempoFrame() const {
    return timeIndipendent ? Time::RealDelta() : Time::Delta();
}

void AnimatoreCiclico::Avanza(float secondi) {
    if (timerPausaTraAnimazioni < pausaTraAnimazioni) {
        timerPausaTraAnimazioni += secondi;
        return;
    }
    percentualeProgresso += secondi * velocita;
    // By index, since a handler may add an event.
    for (size_t i = 0; i < eventiAnimazione.size(); ++i) {
        const auto& [percentuale, evento] = eventiAnimazione[i];
        // The window includes its start and leaves out its end, so an event on the border of two
        // frames is raised once. Going from 0.4 to 0.6 raises an event at 0.5.
        const bool passato =
            oldPercentualeProgresso <= percentuale && percentuale < percentualeProgresso;
        if (passato && evento.HasBindings()) evento();
    }
    // What lies beyond 1 is dropped, not carried into the next cycle.
    if (percentualeProgresso > 1) {
        percentualeProgresso = timerPausaTraAnimazioni = 0;
        animazioneOneShotConclusa = true;
    }
    Applica(curva.Evaluate(percentualeProgresso - offsetAnimazione));
    oldPercentualeProgresso = percentualeProgresso;
}

Routine AnimatoreCiclico::UnCiclo() {
    animazioneOneShotConclusa = false;
    percentualeProgresso = 0;
    oldPercentualeProgresso = -1;
    isPlaying = true;
    while (!animazioneOneShotConclusa) co_await NextFrame();
    percentualeProgresso = 0;
    // The last frame was drawn with the offset applied; this moves the object to the curve's true
    // start.
    Riposa();
    isPlaying = false;
}

}  // namespace MirvoFramework
