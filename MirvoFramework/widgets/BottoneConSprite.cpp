/*
 * Plays a list of pictures on the background image for a press, a release or a cancelled press,
 * together with the icon's scale and, for the first two, a sound. The pointer going up or leaving
 * counts only while `premuto` is set, so one press ends either in a release, which raises the
 * event, or in a cancel, which does not. Both endings share `TornaARiposo`.
 */
#include "MirvoFramework/widgets/BottoneConSprite.h"

#include "Engine/animation/Animate.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"

namespace MirvoFramework {
namespace {

constexpr float tempoIcona = 0.07f;

}  // namespace

void BottoneConSprite::Premuto() {
    premuto = true;
    canPress = false;
    CancellaAnimazioni();
    Run(Mostra(spritePremuto, &isPressing));
    if (icona) Animate::Scale(icona, 0.9f, tempoIcona);
    if (suonoPremuto) Play(suonoPremuto, 1, randomPitchPremuto);
    if (const auto vibrazione = VibrationManager::Instance()) vibrazione->VibraHeavy();
}

void BottoneConSprite::Lasciato() {
    TornaARiposo(spriteRelease, isReleasing);
    if (suonoLasciato) Play(suonoLasciato, 1, randomPitchLasciato);
    evento();
}

void BottoneConSprite::Cancellato() {
    TornaARiposo(spriteCancel, isCancelling);
}

void BottoneConSprite::PrintaStatus() const {
    const auto testo = [](bool valore) { return valore ? "True" : "False"; };
    Log::Info("canPress={}   premuto={}isReleasing{}", testo(canPress), testo(premuto),
              testo(isReleasing));
}

void BottoneConSprite::OnPointerUp(const PointerEvent&) {
    if (premuto) Lasciato();
}

void BottoneConSprite::OnPointerExit(const PointerEvent&) {
    if (premuto) Cancellato();
}

// The list is taken by value, so the routine walks its own copy across the waits. Three pictures
// at 0.1 seconds keep the flag up for about 0.3; an empty list leaves the image alone.
Routine BottoneConSprite::Mostra(Fotogrammi fotogrammi, bool* inCorso) {
    *inCorso = true;
    for (const TexturePtr& fotogramma : fotogrammi) {
        sfondo->texture = fotogramma;
        co_await RealSeconds(velocitaAnimazione);
    }
    *inCorso = false;
    canPress = true;
}

// A stopped `Mostra` never reaches the line that lowers its flag, so all three are lowered here.
void BottoneConSprite::CancellaAnimazioni() {
    StopRoutines();
    isPressing = isReleasing = isCancelling = false;
}

void BottoneConSprite::TornaARiposo(const Fotogrammi& fotogrammi, bool& inCorso) {
    CancellaAnimazioni();
    premuto = false;
    canPress = true;
    Run(Mostra(fotogrammi, &inCorso));
    if (icona) Animate::Scale(icona, 1.0f, tempoIcona).With(curvaIcona);
}

}  // namespace MirvoFramework
