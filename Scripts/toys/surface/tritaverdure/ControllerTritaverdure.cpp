/*
 * Runs the chopper from touch events and a frame update. A press or release starts a tween that
 * writes velocitaMotore, from which OnFrame derives the blade's turning and the motor's sound. A
 * downward drag goes through Spingi, which lowers the vegetable and sets off slices, sounds and
 * pulses. When the vegetable reaches its lower limit, OnFrame swaps it for the other, and
 * verduraPresa and particellaAttiva must change together.
 */
#include "Scripts/toys/surface/tritaverdure/ControllerTritaverdure.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Muovi.h"

namespace Toys::Tritaverdure {

using TipoTween = Tween::TipoTween;

// The emitter chosen here has to match the vegetable that the scene puts in verduraPresa, the
// courgette.
void ControllerTritaverdure::OnStart() {
    particellaAttiva = particelleZucchina;
    Disponi(*verduraPresa);
}

// Only the vegetable in the chute is cut at the blade. The waiting one lies lower than the blade,
// so its cut height goes to -100, below everything, or it would be hidden.
void ControllerTritaverdure::Disponi(Object& verdura) {
    const bool carotaPresa = &verdura == carota.Get();
    Object& altra = carotaPresa ? *zucchina : *carota;
    altra.SetPosition(attesa->Position()).SetRotation(attesa->Rotation());
    verdura.SetRotation(Quat(1, 0, 0, 0));
    constexpr float mai = -100;
    materialeCarota->Set("_Taglio", carotaPresa ? altezzaTaglio : mai);
    materialeZucchina->Set("_Taglio", carotaPresa ? mai : altezzaTaglio);
}

void ControllerTritaverdure::OnPress(Tocco&) {
    AccendiMotore();
}

void ControllerTritaverdure::OnRelease(Tocco&) {
    SpegniMotore();
}

void ControllerTritaverdure::OnDrag(Tocco& tocco) {
    const float movimento = tocco.deltaPosizioneScreen.y;
    if (movimento < 0)
        Spingi(movimento);
    else
        FermaTranci();
}

void ControllerTritaverdure::AccendiMotore() {
    // Two speed tweens must not write velocitaMotore together. The new one starts from the present
    // speed, so a press during the spin-down does not jump.
    MirvoTween::Cancella(tweenAccensioneMotore);
    tweenAccensioneMotore =
        MirvoTween::Valore(Owner(), velocitaMotore, velocitaMotoreMassima, velocitaAccensioneMotore)
            .SetOnUpdate([this](float velocita) { ImpostaVelocita(velocita); });
    MirvoTween::Shake(bloccoTritaVerdure, 50, 0.02f, Vec3(0));
}

void ControllerTritaverdure::SpegniMotore() {
    FermaTranci();
    MirvoTween::Cancella(tweenAccensioneMotore);
    tweenAccensioneMotore =
        MirvoTween::Valore(Owner(), velocitaMotore, 0, velocitaSpegnimentoMotore)
            .SetOnUpdate([this](float velocita) { ImpostaVelocita(velocita); });
    MirvoTween::Cancella(bloccoTritaVerdure, TipoTween::Muovi);
    // The cancelled shake may have left the block off its rest position, which is its parent's
    // origin.
    bloccoTritaVerdure->SetLocalPosition(Vec3(0));
}

void ControllerTritaverdure::FermaTranci() {
    particellaAttiva->ratePerSecond = 0;
}

// `movimento` is negative here. With the scene's 12 and 12 at 60 frames a second, -0.01 sets a
// target 0.12 lower and covers a fifth of the way, 0.024. Clamp01 keeps a long frame from
// overshooting the target.
void ControllerTritaverdure::Spingi(float movimento) {
    tempoIdling = 0;
    Object& verdura = *verduraPresa;
    const Vec3 posizione = verdura.Position();
    const Vec3 meta(posizione.x, posizione.y + modificatoreSpostamento * movimento, posizione.z);
    verdura.SetPosition(Mix(posizione, meta, Clamp01(Time::Delta() * velocitaLerp)));

    const float y = verdura.Position().y;
    // Outside these two heights the vegetable still moves, but nothing is cut and the hint stays.
    if (y <= limiteVerduraTritata->Position().y || y >= limiteIniziaTritare->Position().y) return;

    NascondiSuggerimento();
    particellaAttiva->ratePerSecond = -velocitaEmissioneTranciZucchina * movimento;
    fotogrammaUltimaSpinta = Time::Frame();

    // Pushes add up across frames and drags. With a threshold of 0.035, steps of 0.01 sound on the
    // fourth, and the excess is dropped.
    accumuloRumore -= movimento;
    if (accumuloRumore > sogliaRumore) {
        accumuloRumore = 0;
        Play(suonoSlice, 1, 0.2f, 0.2f, 0, false, true);
    }
    accumuloVibrazione -= movimento;
    if (accumuloVibrazione > sogliaVibrazione) {
        accumuloVibrazione = 0;
        VibrationManager::Instance()->VibraMedium(true, 0);
    }
}

void ControllerTritaverdure::MostraSuggerimento() {
    if (std::exchange(suggerimentoMostrato, true)) return;
    ditoTutorial->Owner().SetActive(true);
    MirvoTween::Cancella(tweenSuggerimento);
    tweenSuggerimento = MirvoTween::Alpha(ditoTutorial, 1, 1);
    Run(Gesticola());
}

Routine ControllerTritaverdure::Gesticola() {
    const Handle<Muovi> muovi = ditoTutorial->Owner().Get<Muovi>();
    for (int colpo = 0; colpo < 3 && muovi && suggerimentoMostrato; ++colpo) {
        // The wait covers one stroke and a pause: at velocita 0.8 it is 1.25 + 0.4 = 1.65 seconds.
        muovi->PlayOneShot();
        co_await RealSeconds(1 / muovi->velocita + 0.4f);
    }
}

void ControllerTritaverdure::NascondiSuggerimento() {
    if (!std::exchange(suggerimentoMostrato, false)) return;
    MirvoTween::Cancella(tweenSuggerimento);
    tweenSuggerimento = MirvoTween::Alpha(ditoTutorial, 0, 0.5f).SetOnComplete([this] {
        // The hint may have been called back during the fade, and must then stay active.
        if (!suggerimentoMostrato) ditoTutorial->Owner().SetActive(false);
    });
}

void ControllerTritaverdure::CambiaVerdura() {
    Object& usata = *verduraPresa;
    const Vec3 posizione = usata.Position();
    const bool eraCarota = verduraPresa == carota;
    verduraPresa = eraCarota ? zucchina : carota;
    verduraPresa->SetPosition({posizione.x, 4.3f, posizione.z});
    MirvoTween::Punch(verduraPresa, 1.06f, 1, 0.25f);
    Play(suonoNuovaVerdura, 1, 0.1f, 0.3f);
    Disponi(*verduraPresa);
    // Has to come before particellaAttiva changes, or the old emitter would go on throwing slices.
    FermaTranci();
    particellaAttiva = eraCarota ? particelleZucchina : particelleCarota;
    scrittaVerdure->text = std::to_string(++verdureTagliate);
}

void ControllerTritaverdure::OnFrame() {
    tempoIdling += Time::Delta();
    // Only a push resets the idle time, so this calls again each frame while the hint is up, and
    // the flag in MostraSuggerimento makes the repeats harmless.
    if (tempoIdling > sogliaTempoIdling) MostraSuggerimento();

    // Drag events come only while the finger moves, so a finger at rest has stopped pushing.
    if (Time::Frame() - fotogrammaUltimaSpinta > 1) FermaTranci();

    // Left alone, a still blade leaves the picture as it is.
    if (velocitaMotore > 0) {
        motore->RotateLocal(
            AngleAxis(Time::Delta() * modificatoreVelocitaMotore * velocitaMotore, Axis::forward));
    }
    suonoMotore->volume = velocitaMotore * 0.2f;
    suonoMotore->pitch = 0.55f + 0.45f * velocitaMotore;

    if (verduraPresa->Position().y <= limiteVerduraTritata->Position().y) CambiaVerdura();
}

}  // namespace Toys::Tritaverdure
