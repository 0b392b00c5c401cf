#pragma once

#include "Engine/math/Curve.h"
#include "Engine/scene/Event.h"
#include "Engine/ui/UiRect.h"

namespace MirvoFramework {

using namespace Engine;

/// Makes an interface element appear and disappear by scale, opacity, movement and rotation, in
/// real time. Its opacity is that of its image or, without one, of its group.
class TransizioniUI : public Component {
public:
    enum class TipoAnimazione { apparizione, scomparsa };

    /// One of the four ways in which the element changes.
    template <class T>
    struct Parte {
        bool attiva = false;
        /// The scale or opacity while away; the offset or the degrees travelled.
        T valore{};
        Curve easing = Curve::Smooth();
        /// Seconds.
        float delay = 0.01f;
        float tempo = 0.5f;
    };

    struct Animazione {
        Parte<Vec3> scala{.valore = Vec3(1)};
        Parte<float> opacita{.valore = 1};
        Parte<Vec2> movimento;
        Parte<float> rotazione;
    };

    bool animazioneInEntrata = false;
    bool animazioneInUscita = false;
    /// Appear when first enabled, and every time that it is enabled.
    bool onStart = true;
    bool onEnable = false;
    /// For `TestaScompari`.
    bool disattivaAllUscita = true;
    Animazione appari;
    Animazione scompari;
    Event<> callbackAppari;
    Event<> callbackScompari;

    /// Ignored while the element is in motion.
    void Appari();
    void Scompari(bool disableOnEnd);
    /// Stops, and puts the element back at rest with a scale of 1.
    void Resetta();
    void Disattiva();
    /// Remembers the present pose as the one at rest.
    void PrendiReference();
    /// The longest delay plus the longest duration, in seconds.
    float CalcolaTempoAnimazione(TipoAnimazione tipo) const;

    void CallbakAppari() { callbackAppari(); }
    void CallbakScompari() { callbackScompari(); }
    void TestaAppari();
    void TestaScompari();
    void TESSST() const;

private:
    void OnEnable() override;
    void OnStart() override;

    UiRect& Frame() const { return Owner().GetOrAdd<UiRect>(); }
    /// What carries the opacity, and that opacity; none and null if nothing does.
    std::pair<Handle<Component>, float*> Opacita() const;
    void Programma(void (TransizioniUI::*azione)(), float attesa);

    Vec2 posizioneIniziale;
    Quat rotazioneIniziale;
    Vec3 scalaIniziale{1};
    float opacitaIniziale = 1;
};

}  // namespace MirvoFramework
