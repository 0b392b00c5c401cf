#include "Scripts/toys/music/ninfee/Ninfea.h"

#include "Engine/animation/Ease.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Ninfee {

using namespace MirvoFramework;

void Ninfea::OnStart() {
    posIniziale = Owner().Position();
    spriteFoglia->onVisibilityChanged.Bind(*this, &Ninfea::Visibile);
    Genera();
}

void Ninfea::Genera() {
    Object& trans = Owner();
    trans.SetLocalScale(0.0f);
    static const Curve entrata = EaseCurve(Ease::CircIn);
    // Pushed out of view while it grew, it is only now seen to be gone.
    MirvoTween::Scala(trans, Random().Range(0.45f, 0.7f), 0.5f)
        .SetCurva(entrata)
        .SetOnComplete([this] {
            if (!spriteFoglia->IsVisible()) Esci();
        });
    if (Random().Value() > 0.7f) {
        fiore->SetActive(false);
    } else {
        spriteFiore->color = coloriFiore[Random().Range(0, std::ssize(coloriFiore))];
        fiore->SetActive(true);
    }
    spriteFoglia->color = coloriNinfea[Random().Range(0, std::ssize(coloriNinfea))];
    trans.SetRotation(Euler(0, 0, Random().Range(0.0f, 359.0f)));
    trans.SetActive(true);
}

void Ninfea::Nasci() {
    Owner().SetPosition(posIniziale);
    if (const Handle<Body2D> corpo = Owner().Get<Body2D>()) corpo->Stop();
    Genera();
}

void Ninfea::Visibile(bool visibile) {
    // A pad that is growing in from nothing is not yet out of view.
    if (!visibile && !MirvoTween::IsTweening(Owner())) Esci();
}

void Ninfea::Esci() {
    if (!Owner().IsActive()) return;
    Owner().SetActive(false);
    // A tween, unlike a routine, still runs on an inactive object.
    MirvoTween::DelayedCall(
        Owner(), [this] { Nasci(); }, 0.3f);
}

void Ninfea::OnContactBegin2D(const Contact2D& urto) {
    if (urto.Speed() <= 2) return;
    Play(suonoCollisione, 1, 0.2f, 1, 1, false, true);
    VibrationManager::Instance()->VibraMedium(true, 0);
}

}  // namespace Toys::Ninfee
