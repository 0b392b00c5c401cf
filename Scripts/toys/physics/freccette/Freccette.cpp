/*
 * Turns a quick downward pull of one finger into a dart throw. OnFrame notes where the finger
 * lands and lifts, and if the pull is fast and long enough it stores the difference in deltaLancio
 * and runs Lancia. Lancia maps that pull to the board through PuntoArrivo and flies the dart
 * there, and the end of the height tween calls AttivaOmbra for the thud, the shadow and the
 * applause. The dart takes no touch until its first landing; a touch then puts it back.
 */
#include "Scripts/toys/physics/freccette/Freccette.h"

#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Freccette {
namespace {

/// A pull must be quicker than this, in seconds, and go down at least this far.
constexpr float tempoMassimo = 0.5f;
constexpr float discesaMinima = 1;

}  // namespace

void Freccette::OnStart() {
    posizioneIniziale = freccetta->Position();
    rotazioneIniziale = freccetta->Rotation();
    colliderFreccetta->SetEnabled(false);
    touchableFreccetta->SetEnabled(false);
    ombra->SetActive(false);
}

Vec3 Freccette::PuntoNelMondo() const {
    Vec3 punto = teleCamera->ScreenToWorld(inputPosition);
    punto.z = 0;
    return punto;
}

void Freccette::OnFrame() {
    const std::span<const Touch> tocchi = Input::Touches();
    if (tocchi.size() == 1) {
        const Touch& tocco = tocchi.front();
        inputGiu = tocco.phase == Touch::Phase::Began;
        inputOn = true;
        inputSu = tocco.IsOver();
        inputPosition = Vec3(tocco.position, teleCamera->Owner().Position().z);
    } else {
        inputOn = false;
    }

    if (inputGiu) {
        const Ray raggio = teleCamera->ScreenRay(Vec2(inputPosition));
        if (Physics::CastRay(raggio, 100, layerMask)) {
            posToccoIniziale = PuntoNelMondo();
            timerTocco = 0;
            toccato = true;
        }
    }
    if (inputOn && toccato) timerTocco += Time::Delta();
    if (inputSu) {
        if (!isLaunching && timerTocco < tempoMassimo && toccato) {
            posToccoFinale = PuntoNelMondo();
            deltaLancio = Vec2(posToccoIniziale - posToccoFinale);
            if (posToccoFinale.y - posToccoIniziale.y <= -discesaMinima) Run(Lancia());
        }
        // inputSu is rewritten only while there is exactly one touch, so it stays true after the
        // lift. Clearing toccato keeps the frames that follow from throwing again.
        toccato = false;
    }
}

// With edges at x -1.87 and 1.87 and y 0.265 and 4.005, a pull of (1.5, 3.5) lands at x = 1.5 *
// 3.74 / 6 = 0.935 and, halfway up, at y = 2.135. x counts from world 0, so the left and right
// markers must lie evenly about it.
Vec3 Freccette::PuntoArrivo(Vec2 delta) const {
    delta.y = Clamp(delta.y, 1.0f, 6.0f) - 1;
    delta.x = Clamp(delta.x, -3.0f, 3.0f);
    const float x = delta.x * (destra->Position().x - sinistra->Position().x) / 6;
    const float y = Lerp(sotto->Position().y, sopra->Position().y, delta.y / 5);
    return {x, y, target->Position().z};
}

// These are world coordinates centred on y = 2.135, so moving the board means changing them too.
bool Freccette::IsCentro(Vec3 punto) {
    return punto.x >= -0.18f && punto.x <= 0.18f && punto.y >= 1.96f && punto.y <= 2.31f;
}

Routine Freccette::Lancia() {
    scia->emitting = false;
    Play(lancio, 1, 0.05f, 1);
    isLaunching = true;

    const Vec3 arrivo = PuntoArrivo(deltaLancio);
    target->SetPosition(arrivo);
    // High landings take longer. At y = 4.005 the factor of 0.46 is raised to 0.5, so 0.32 seconds
    // become 0.64; at 2.17 or lower it is 1.
    const float fattore = Clamp(1 - (arrivo.y - 2.17f) / 3.41f, 0.5f, 1.0f);
    const float t = velocita / fattore;

    ombra->SetActive(false);
    Object& dardo = *freccetta;
    MirvoTween::Cancella(dardo);
    dardo.SetPosition(posizioneIniziale).SetRotation(rotazioneIniziale);
    // The trail is off while the dart jumps back to its start, and these frames let the jump pass
    // before it emits again.
    co_await NextFrame();
    co_await NextFrame();

    scia->emitting = true;
    dardo.LookAt(arrivo);
    MirvoTween::RuotaX(dardo, 0, t);
    MirvoTween::MuoviZ(dardo, arrivo.z, t);
    MirvoTween::MuoviX(dardo, arrivo.x, t);
    MirvoTween::MuoviY(dardo, arrivo.y, t).SetCurva(curvaY).SetOnComplete([this] {
        AttivaOmbra();
    });

    co_await Seconds(t + 0.1f);
    colliderFreccetta->SetEnabled(true);
    touchableFreccetta->SetEnabled(true);
    isLaunching = false;
}

void Freccette::AttivaOmbra() {
    VibrationManager::Instance()->VibraHeavy(true, 0);
    Play(conficcato, 1, 0.05f, 1);
    ombra->SetActive(true);
    // On a channel of its own, which only an applause still going keeps busy.
    const auto audio = AudioManager::Instance();
    if (IsCentro(target->Position()) && audio)
        Play(applausi, 1, 0, 1, audio->numeroCanali - 1, true, false);
}

void Freccette::RiprendiFreccetta() {
    ombra->SetActive(false);
    scia->emitting = false;
    MirvoTween::Cancella(*freccetta);
    freccetta->SetPosition(posizioneIniziale).SetRotation(rotazioneIniziale);
    colliderFreccetta->SetEnabled(false);
    touchableFreccetta->SetEnabled(false);
    Run(RiaccendiScia());
}

Routine Freccette::RiaccendiScia() {
    co_await NextFrame();
    scia->emitting = true;
}

}  // namespace Toys::Freccette
