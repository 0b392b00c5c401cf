/*
 * Measures the average frame rate over a stretch of real time and raises events by threshold.
 * `FpsPerformanceTuner` repeats the measure until it is stopped and compares bands, which relies
 * on a sorted list; `ControlloFPS` goes through its entries once. `SbloccaFPS` only sets the
 * target rate.
 */
#include "MirvoFramework/services/FpsPerformanceTuner.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {
namespace {

/// Averages the rates of single frames over that many real seconds.
Routine MisuraFPS(float secondi, float* media) {
    float somma = 0;
    int frame = 0;
    for (float timer = 0; timer <= secondi;) {
        // A frame without duration is skipped, as its rate would be infinite.
        if (const float durata = Time::RealDelta(); durata > 0) {
            timer += durata;
            // Averages rates, not durations: frames of 10 ms and 40 ms give (100 + 25) / 2 = 62.5,
            // not 40.
            somma += 1 / durata;
            ++frame;
        }
        co_await NextFrame();
    }
    *media = somma / std::max(frame, 1);
}

}  // namespace

void FpsPerformanceTuner::OnValidate() {
    for (EventoFPS& evento : listaEventi) {
        // The count includes the entry itself, hence more than one.
        evento.erroreDuplicato =
            std::ranges::count(listaEventi, evento.sogliaFPS, &EventoFPS::sogliaFPS) > 1;
    }
}

void FpsPerformanceTuner::OnStart() {
    OrdinaEventi();
    // Starts in the highest band, so the first measure can only report a drop.
    fasciaAttuale = std::ssize(listaEventi);
    if (onStart) After(RealSeconds(delayOnStart), [this] { Attiva(); });
}

void FpsPerformanceTuner::OrdinaEventi() {
    std::ranges::stable_sort(listaEventi, {}, &EventoFPS::sogliaFPS);
}

void FpsPerformanceTuner::Attiva() {
    // Ends a running check first; two at once would both move `fasciaAttuale`.
    Disattiva();
    *coroutineControllo = Run(Controlla());
}

Routine FpsPerformanceTuner::Controlla() {
    while (true) {
        float media = 0;
        co_await MisuraFPS(frequenzaInvocazioneEventi, &media);
        // One more, so that a display that runs a hair slow still reaches its own rate.
        const int fascia = std::ranges::count_if(
            listaEventi, [&](const EventoFPS& evento) { return evento.sogliaFPS <= media + 1; });
        // Stored before the events are raised, so a handler that asks for `FasciaAttuale` gets the
        // new band.
        const int fasciaPrecedente = std::exchange(fasciaAttuale, fascia);
        // With thresholds 30, 45 and 60, a fall from band 3 to 1 tells 45, and so does a rise from
        // 0 to 2.
        if (fascia < fasciaPrecedente) listaEventi.at(fascia).eventoSottoFPS();
        if (fascia > fasciaPrecedente) listaEventi.at(fascia - 1).eventoSopraFPS();
        co_await NextFrame();
    }
}

Routine ControlloFPS::Controlla() {
    for (size_t i = 0; i < listaEventi.size(); ++i) {
        co_await MisuraFPS(listaEventi[i].secondiDaMonitorare, &mediaFPS);
        // Looked up after the wait, since `AggiungiEvento` may have moved the entries meanwhile.
        const EventoFPS& evento = listaEventi.at(i);
        (mediaFPS > evento.sogliaFPS ? evento.eventoSopraFPS : evento.eventoSottoFPS)();
    }
}

void SbloccaFPS::OnStart() {
    After(RealSeconds(0.1f), [this] { ApplicaFPS(); });
}

void SbloccaFPS::ApplicaFPS() const {
    Time::SetTargetFrameRate(maxFPS);
}

}  // namespace MirvoFramework
