/*
 * Places the object from the start position kept by `OnStart` plus a scaled offset, or between two
 * other objects, so rounding does not pile up from cycle to cycle.
 */
#include "MirvoFramework/tween/Muovi.h"

#include "Engine/ui/UiRect.h"

namespace MirvoFramework {

Muovi::Muovi() : AnimatoreCiclico("Muovi", 5, AndataERitorno()) {
    oldPercentualeProgresso = 0;
}

void Muovi::OnStart() {
    // Kept in the space that `isLocale` names at this moment; changing the flag later would mix
    // local and world coordinates.
    posizioneInizialeVettore = isLocale ? Owner().LocalPosition() : Owner().Position();
    rectTrans = Owner().Get<UiRect>();
    if (rectTrans) posizioneInizialeVettoreAnchored = rectTrans->AnchoredPosition();
}

void Muovi::Applica(float valore) {
    const Vec3 scarto = vettoreMovimento * valore;
    if (IsMovimentoTransform()) {
        Owner().SetPosition(
            Mix(posizioneIniziale->Position(), posizioneFinale->Position(), valore));
    } else if (rectTrans) {
        // An interface element takes this branch whatever `isLocale` says.
        rectTrans->SetAnchoredPosition(posizioneInizialeVettoreAnchored + Vec2(scarto));
    } else if (isLocale) {
        Owner().SetLocalPosition(posizioneInizialeVettore + scarto);
    } else {
        Owner().SetPosition(posizioneInizialeVettore + scarto);
    }
}

}  // namespace MirvoFramework
