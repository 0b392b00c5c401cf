// Components that watch or set the frame rate.
#pragma once

#include "Engine/scene/Event.h"
#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// A frame rate, and what to do below and above it.
struct SogliaFPS {
    int sogliaFPS = 30;
    Event<> eventoSottoFPS;
    Event<> eventoSopraFPS;
};

/// Keeps measuring the frame rate, and tells when it moves into another band between thresholds.
/// Only the threshold next to the new band is told, however many were crossed.
class FpsPerformanceTuner : public Component {
public:
    struct EventoFPS : SogliaFPS {
        /// Another entry has the same threshold.
        bool erroreDuplicato = false;
    };

    bool onStart = true;
    /// Real seconds before measuring begins, and in each measure.
    float delayOnStart = 1;
    float frequenzaInvocazioneEventi = 3;
    /// Sorted at the start.
    std::vector<EventoFPS> listaEventi;

    void Attiva();
    void Disattiva() { coroutineControllo->Stop(); }
    bool IsAttivo() const { return coroutineControllo->IsRunning(); }
    /// How many thresholds the last measure reached.
    int FasciaAttuale() const { return fasciaAttuale; }
    void OrdinaEventi();
    EventoFPS& AggiungiEvento() { return listaEventi.emplace_back(); }

private:
    void OnValidate() override;
    void OnStart() override;

    Routine Controlla();

    int fasciaAttuale = 0;
    Transient<RoutineHandle> coroutineControllo;
};

/// Measures the frame rate once for each of its entries, one after another, from the start.
class ControlloFPS : public Component {
public:
    struct EventoFPS : SogliaFPS {
        float secondiDaMonitorare = 2;
    };

    std::vector<EventoFPS> listaEventi;
    /// The result of the last measure.
    float mediaFPS = 0;

    EventoFPS& AggiungiEvento() { return listaEventi.emplace_back(); }

private:
    void OnReset() override { AggiungiEvento(); }
    void OnStart() override { Run(Controlla()); }

    Routine Controlla();
};

/// Sets the frame rate to aim for, just after the start.
class SbloccaFPS : public Component {
public:
    /// -1 follows the display.
    int maxFPS = -1;

    void ApplicaFPS() const;

private:
    void OnStart() override;
};

}  // namespace MirvoFramework
