#include "Scripts/toys/physics/baccello/Pisello.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toys/physics/baccello/GestorePisello.h"

namespace Toys::Baccello {

void Pisello::OnStart() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
}

void Pisello::OnEnter() {
    if (premuto || !gestorePisello->PuoPremere()) return;
    premuto = true;
    spriteRenderer->sprite = spritePremuto;

    Play(suono, 1, 0.1f);
    VibrationManager::Instance()->VibraMedium(true, 0);

    piselloBullet->SetLocalPosition(startPositionBullet->LocalPosition());
    piselloBullet->SetActive(true);
    // In the pod's space, so that a pea still in the air goes with it when it drops.
    MirvoTween::Muovi(piselloBullet, traiettoriaBullet->LocalPosition(), velocitaBullet)
        .SetCurva(curvaAnimazione)
        .SetLocalCoordinate();
    // Seen from above, its hop swells it towards the eye and sets it down again.
    MirvoTween::Punch(piselloBullet, 1.45f, 1, velocitaBullet);

    gestorePisello->PremiPisello();
}

void Pisello::Alza() {
    premuto = false;
    spriteRenderer->sprite = spriteAlzato;
    MirvoTween::Cancella(piselloBullet);
    piselloBullet->SetLocalPosition(startPositionBullet->LocalPosition());
    piselloBullet->SetLocalScale(1);
    piselloBullet->SetActive(false);
}

}  // namespace Toys::Baccello
