#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/Material.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Ui.h"
#include "Engine/scene/Routine.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/Tween.h"

namespace Toys::Tritaverdure {

using namespace MirvoFramework;

/// An electric chopper: a press runs its motor, a drag downwards feeds the vegetable in the chute
/// to the blade, and a vegetable used up makes way for the other kind.
class ControllerTritaverdure : public Component {
public:
    enum class Verdura { Carota, Zucchina };

    Handle<Object> carota, zucchina;
    /// The one in the chute.
    Handle<Object> verduraPresa;
    /// Push for each unit of finger motion down the screen.
    float modificatoreSpostamento = 10;
    /// The share of the remaining way that the vegetable covers in a second.
    float velocitaLerp = 1;
    /// Degrees a second that the blade turns at motor speed 1.
    float modificatoreVelocitaMotore = 900;
    float velocitaMotoreMassima = 1;
    /// Seconds to spin up and to spin down.
    float velocitaAccensioneMotore = 0.5f;
    float velocitaSpegnimentoMotore = 2;
    /// Push between two cutting sounds, and between two pulses.
    float sogliaRumore = 10;
    float sogliaVibrazione = 0.1f;
    /// Slices a second for each unit of push in a frame.
    float velocitaEmissioneTranciZucchina = 20;
    /// Looping; its volume follows the motor.
    Handle<SoundSource> suonoMotore;
    Clips suonoSlice;
    /// The next vegetable dropping into the chute.
    Clips suonoNuovaVerdura;
    Handle<ParticleSystem> particelleCarota, particelleZucchina;
    Handle<Object> motore;
    /// A vegetable whose height comes down to this one is used up.
    Handle<Object> limiteVerduraTritata;
    /// Below this height the blade bites.
    Handle<Object> limiteIniziaTritare;
    Handle<Object> bloccoTritaVerdure;
    Handle<UiText> scrittaVerdure;
    Handle<SpriteRenderer> ditoTutorial;
    /// Where the next vegetable waits, lying beside the machine.
    Handle<Object> attesa;
    /// Of each vegetable; the blade hides what lies below `_Taglio`.
    MaterialPtr materialeCarota, materialeZucchina;
    float altezzaTaglio = 0;
    float sogliaTempoIdling = 4;

    float velocitaMotore = 0;
    Handle<ParticleSystem> particellaAttiva;
    float accumuloRumore = 0;
    float accumuloVibrazione = 0;
    int verdureTagliate = 0;
    float tempoIdling = 0;

    void OnPress(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void OnDrag(Tocco& tocco);

private:
    void OnStart() override;
    void OnFrame() override;

    void AccendiMotore();
    void SpegniMotore();
    void Spingi(float movimento);
    void FermaTranci();
    void MostraSuggerimento();
    /// A few strokes down the chute, and then the finger holds still until it is needed.
    Routine Gesticola();
    void NascondiSuggerimento();
    /// Brings the other vegetable in, at the top of the chute.
    void CambiaVerdura();
    /// Sets `verdura` in the chute and the other in its place beside the machine.
    void Disponi(Object& verdura);
    /// The speed tween writes here.
    void ImpostaVelocita(float velocita) { velocitaMotore = velocita; }

    TweenHandle tweenAccensioneMotore;
    TweenHandle tweenSuggerimento;
    bool suggerimentoMostrato = false;
    /// The frame of the last push: a finger that rests mid-push sends no drag, and no slices.
    int fotogrammaUltimaSpinta = -1;
};

}  // namespace Toys::Tritaverdure
