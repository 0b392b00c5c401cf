#pragma once

#include <vector>

#include "Engine/scene/Object.h"
#include "MirvoFramework/core/ParametriAnimazione.h"

namespace MirvoFramework {

/// The base of the looped animators: runs a progress from 0 to 1 over and over, and applies the
/// value of a curve to the object. Each takes the object's rest pose once, as it starts.
class AnimatoreCiclico : public Component {
public:
    /// Off freezes everything where it is.
    bool isPlaying = true;
    /// Cycles a second. Backwards, the cycle never ends and raises no events.
    float velocita;
    bool timeIndipendent = true;
    /// Value by progress; made to loop when the scene is built.
    Curve curva;
    /// Seconds of rest before every cycle.
    float pausaTraAnimazioni = 0;
    /// Shifts the curve by a fraction of the cycle, to put neighbours out of step.
    float offsetAnimazione = 0;
    float percentualeProgresso = 0;
    /// Only those that the scene has bound are raised.
    std::vector<EventoAnimazione> eventiAnimazione;

    /// Plays one cycle from its start, then stops in the start state.
    virtual void PlayOneShot() { Run(UnCiclo()); }
    void BottonePlayOneShot();
    void SetIsPlaying(bool valore) { isPlaying = valore; }
    /// `AggiungiEvento(0.5f).evento.Bind(...)`.
    EventoAnimazione& AggiungiEvento(float percentuale = 0);

    /// 0, 1, 0.
    static Curve AndataERitorno();
    /// 0, 1, 0, -1, 0: close to a sine.
    static Curve Onda();

protected:
    /// `nome` heads the animator's warnings.
    AnimatoreCiclico(const char* nome, float velocita, Curve curva)
        : velocita(velocita), curva(std::move(curva)), nome(nome) {}

    void OnValidate() override;
    void OnFrame() override;

    float TempoFrame() const;
    void Avanza(float secondi);

    /// Where the window for events begins; below 0 before the first frame of a play.
    float oldPercentualeProgresso = -1;

private:
    virtual void Applica(float valore) = 0;
    /// Ends a one-shot.
    virtual void Riposa() { Applica(curva.Evaluate(0)); }

    Routine UnCiclo();

    const char* nome;
    float timerPausaTraAnimazioni = 0;
    bool animazioneOneShotConclusa = false;
};

}  // namespace MirvoFramework
