/*
 * Turns shaking into a hidden and then a fresh answer. Each frame that detects a shake calls
 * Scuoti, which rearms a timer; once the timer runs out, FineShake ends the shake and starts
 * Rivela. Copri and Rivela fade the ink over several frames, and `isPlaying` keeps them from
 * running together.
 */
#include "Scripts/toys/physics/pallamagica/MagicBall.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PallaMagica {

void MagicBall::OnStart() {
    AvviaRilevatoreShake();
    if (dado) postoDado = dado->LocalPosition();
    // Writes the same alpha back to set the die at the matching depth, which needs `postoDado`
    // stored first.
    SetAlpha(Alpha());
}

void MagicBall::OnFrame() {
    if (RilevaShake()) Scuoti();
    timerShaking -= Time::Delta();
    // The timer goes on falling below 0, so `hasShaked` is what makes FineShake run once per
    // shake.
    if (timerShaking < 0 && hasShaked) FineShake();
}

void MagicBall::Scuoti() {
    if (!isPlaying && rispostaRivelata) Run(Copri());
    hasShaked = true;
    if (scrittaTutorial && scrittaTutorial->IsActiveSelf()) scrittaTutorial->SetActive(false);
    Dice& dice = Random();
    // Otherwise a return still under way from the last shake would pull against the new offset.
    MirvoTween::Cancella(telecamera, Tween::TipoTween::Muovi);
    telecamera->SetLocalPosition({dice.Range(-potenzaShake, potenzaShake),
                                  dice.Range(-potenzaShake, potenzaShake),
                                  telecamera->LocalPosition().z});
    timerShaking = tempoFineShake;
    VibrationManager::Instance()->VibraHeavy(true, 0);
    suonoCassa->volume = 1;
}

void MagicBall::FineShake() {
    MirvoTween::Muovi(telecamera, Vec3(0), 1).SetCurva(CurvaAnimazione::Smooth());
    // At the default speeds covering takes 1 / 6 of a second, less than `tempoFineShake`, so Copri
    // has finished by now.
    if (!isPlaying && !rispostaRivelata) Run(Rivela());
    suonoCassa->volume = 0;
    hasShaked = false;
}

Routine MagicBall::Rivela() {
    isPlaying = true;
    pernoDelPerno->SetLocalEuler({0, 0, Random().Range(-45.0f, 45.0f)});
    Play(suonoAppari, 1, 0.1f, volumeAppari, 0, false, true);
    if (!stringheRisposte.empty())
        scrittaRisposta->text = ElementoCasuale(stringheRisposte).GetStringaTradotta();
    ++risposte;
    while (Alpha() >= 0) {
        SetAlpha(Alpha() - Time::Delta() * velocitaFadeOut);
        co_await NextFrame();
    }
    rispostaRivelata = true;
    isPlaying = false;
}

Routine MagicBall::Copri() {
    isPlaying = true;
    while (Alpha() <= 1) {
        SetAlpha(Alpha() + Time::Delta() * velocitaFadeOut * 3);
        co_await NextFrame();
    }
    rispostaRivelata = false;
    isPlaying = false;
}

void MagicBall::SetAlpha(float alpha) {
    spriteRisposta->color.a = alpha;
    if (!dado) return;
    // Deep in the ink while it is covered, against the glass once it is clear.
    const float su = SmoothStep(0, 1, 1 - Clamp01(alpha));
    // At alpha 0.5 `su` is 0.5, so the die sits half of `profonditaDado` behind its place.
    dado->SetLocalPosition(postoDado + Vec3(0, 0, profonditaDado * (1 - su)));
}

}  // namespace Toys::PallaMagica
