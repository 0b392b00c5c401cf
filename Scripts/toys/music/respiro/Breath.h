#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/render/Material.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/services/StringaTradotta.h"

namespace Toys::Respiro {

using namespace MirvoFramework;

/// Guided breathing: a bubble, the larger bubble behind it and a word swell for an inhale and
/// shrink for an exhale, each phase as long as the other, for ever. A slider picks the length of a
/// phase, and a button fades the music out or in.
class Breath : public Component {
public:
    Handle<Object> bolla;
    float scalaInizialeBolla = 0;
    float scalaFinaleBolla = 0;
    float modificatoreVolume = 1;
    Handle<Object> bollaSfondo;
    float scalaInizialeBollaSfondo = 0;
    float scalaFinaleBollaSfondo = 0;
    Handle<Object> scrittaBreath;
    float scalaInizialeScritta = 0;
    float scalaFinaleScritta = 0;
    /// The word is text on the canvas, so its two looks are two texts.
    Handle<UiText> meshFilterBreath;
    StringaTradotta mesh_IN;
    StringaTradotta mesh_OUT;
    /// Its renderer's material is the one whose alpha follows `curvaTransizione`.
    Handle<Object> overlayTransizione;
    Curve curvaTransizione;
    Handle<SoundSource> myAudioSource;
    /// Seconds per phase.
    float tempoRespiro = 5;
    Curve easingBreathIn;
    Curve easingBreathOut;
    Curve easingBreathInScritta;
    Curve easingBreathOutScritta;

    MaterialPtr materialeTransizione;
    bool muto = false;

    /// The slider's whole values 0 to 4 give phases of 7, 6, 5, 3.5 and 2 s, from the next phase.
    void CambiaVelocita(float valore);
    void ToggleMusica();
    void SetVolume(float volume);
    void Ingrandisci() { Fase(true); }
    void Riduci() { Fase(false); }

private:
    void OnStart() override { Run(Avvio()); }
    Routine Avvio();
    void Fase(bool inspira);
};

}  // namespace Toys::Respiro
