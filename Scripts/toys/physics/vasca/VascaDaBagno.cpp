/*
 * Turns touches on the duck and the soap into swelling, sound, vibration and bubbles; a release
 * undoes whatever lasts as long as the hold. The handlers use the component's handles unchecked,
 * so the scene must fill them before a touch arrives.
 */
#include "Scripts/toys/physics/vasca/VascaDaBagno.h"

#include "Engine/animation/Animate.h"
#include "Engine/math/Random.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace Toys::Vasca {
namespace {

constexpr int64_t vibrazione = 14;

/// Swells or shrinks, starting over from wherever an earlier swelling had got to.
void Scala(Object& oggetto, float scala) {
    Animate::Stop(oggetto);
    Animate::Scale(oggetto, scala, VascaDaBagno::tempoScala);
}

}  // namespace

void VascaDaBagno::OnPressPaperella(Tocco&) {
    Scala(*paperella, scalaPremuta);
    // Gives 0.72 to 1.28, and is set before `Play` so that this squeak already has it.
    audioPaperella->pitch = 1 + Random().Range(-scartoPitch, scartoPitch);
    audioPaperella->Play();
    VibrationManager::Instance()->Vibra(vibrazione, true, 0);
}

void VascaDaBagno::OnReleasePaperella(Tocco&) {
    Scala(*paperella, 1);
}

void VascaDaBagno::OnPressSaponetta(Tocco&) {
    Scala(*saponetta, scalaPremuta);
    bolle->Play();
    audioSourceBolle->mute = false;
    VibrationManager::Instance()->Vibra(vibrazione, true, 0);
}

void VascaDaBagno::OnReleaseSaponetta(Tocco&) {
    Scala(*saponetta, 1);
    // Ends the pouring; bubbles already out live on.
    bolle->Stop();
    audioSourceBolle->mute = true;
}

}  // namespace Toys::Vasca
