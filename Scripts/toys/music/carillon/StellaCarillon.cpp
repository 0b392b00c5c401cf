/*
 * Records the pose, glow and speeds that the scene built, then hides the star, so that later calls
 * can tween back to those values or scale them.
 */
#include "Scripts/toys/music/carillon/StellaCarillon.h"

#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Carillon {

void StellaCarillon::OnStart() {
    velocitaMovimentoIniziale = scriptMovimento->velocita;
    velocitaRotazioneIniziale = scriptRotazione->velocita;
    // Must be read before the block moves, since `Appari` rises to this height.
    altezzaIniziale = bloccoMovente->LocalPosition().y;
    bloccoMovente->SetLocalPosition(ModificaY(bloccoMovente->LocalPosition(), coordinataNascosta));
    alfaLuceIniziale = std::exchange(luce->color.a, 0);
}

void StellaCarillon::AggiornaVelocita(float velocita) {
    // Scales the recorded speeds, not the current ones, so calls do not compound: 0.5 twice is
    // still half pace.
    scriptRotazione->velocita = velocitaRotazioneIniziale * velocita;
    scriptMovimento->velocita = velocitaMovimentoIniziale * velocita;
}

void StellaCarillon::Raggiungi(float altezza, float alfaLuce, float tempo) {
    tweenLuce = MirvoTween::Alpha(luce, alfaLuce, tempo).SetCancellaTweenSimili();
    tweenScomparsa = MirvoTween::MuoviY(bloccoMovente, altezza, tempo)
                         .SetLocalCoordinate()
                         .SetCancellaTweenSimili();
}

}  // namespace Toys::Carillon
