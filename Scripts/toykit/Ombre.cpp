#include "Scripts/toykit/Ombre.h"

#include "MirvoFramework/core/Vettori.h"

namespace ToyKit {

using MirvoFramework::ModificaY;

void ShadowSprite::OnLateFrame() {
    // Placed anew while it is already there, a child would move by a rounding error each frame
    // and be drawn again.
    const Vec3 posto = parent->Position() + offset;
    if (Distance(Owner().Position(), posto) > 1e-5f) Owner().SetPosition(posto);
}

void OmbraBiglia::OnStart() {
    offset = Owner().LocalPosition();
    Owner().SetParent(target->Parent());
}

void OmbraBiglia::OnLateFrame() {
    // It is no longer the marble's child, so it may outlive the marble.
    if (target) Owner().SetPosition(ModificaY(target->Position() + offset, coordinataPavimentoY));
}

void OmbraCradle::OnCreate() {
    sprite = Owner().Get<SpriteRenderer>();
    yParentIniziale = parent->Position().y;
    distParent = std::abs(yParentMassima - yParentIniziale);
}

void OmbraCradle::OnFrame() {
    const Vec3 palla = parent->Position();
    const float yParentAttuale = InverseLerp(0, distParent, palla.y - yParentIniziale);
    Owner().SetPosition({palla.x, quota, Owner().Position().z});
    sprite->color.a = Lerp(opacitaMinima, opacitaMassima, 1 - yParentAttuale);
}

void OmbraPallone::OnLateFrame() {
    Object& ombra = Owner().SetLocalPosition(posizioneLocale);
    ombra.SetPosition(ModificaY(ombra.Position(), coordinataY)).SetRotation({});
}

}  // namespace ToyKit
