/*
 * Moves objects after a target, recomputing the wanted point from the target's present position in
 * each frame. Segui takes its offset and starting rotation once in OnStart, then OnLateFrame
 * matches visibility and passes the point to Posiziona. SeguiCatena keeps no state between frames.
 */
#include "MirvoFramework/tween/Segui.h"

#include "Engine/render/MeshRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

void Segui::SetRendererAttivo(bool attivo) {
    rendererDisattivato = !attivo;
    if (const auto mesh = Owner().Get<MeshRenderer>()) mesh->SetEnabled(attivo);
    if (const auto sprite = Owner().Get<SpriteRenderer>()) sprite->SetEnabled(attivo);
}

void Segui::Posiziona(Vec3 punto) {
    Owner().SetPosition(velocitaFollow == 0
                            ? punto
                            : Lerp(Owner().Position(), punto, Time::Delta() * velocitaFollow));
}

void Segui::OnStart() {
    if (target) {
        offset = isShadow ? Owner().LocalPosition() - target->LocalPosition()
                          : Owner().Position() - target->Position();
    }
    // The local offset must be read before this, since without the parent the local position is
    // measured from elsewhere.
    if (isShadow) Owner().SetParent({});
    rotazioneIniziale = Owner().Rotation();
}

void Segui::OnLateFrame() {
    if (!target) {
        if (isShadow) Owner().Destroy();
        return;
    }
    // Equal means out of step: a false flag with an inactive target hides the renderers, once.
    if (rendererDisattivato == target->IsActive()) SetRendererAttivo(target->IsActive());

    const Vec3 qui = Owner().Position();
    const Vec3 voluto = target->Position() + offset;
    Posiziona({bloccaAssi.x ? qui.x : voluto.x, bloccaAssi.y ? qui.y : voluto.y,
               bloccaAssi.z ? qui.z : voluto.z});
    if (copiaRotazione) Owner().SetRotation(rotazioneIniziale * target->Rotation());
}

void SeguiCatena::OnFrame() {
    const Vec3 qui = Owner().Position();
    // From 3 units away with a distance of 1, the point lies 1 short of the target; from 0.5 away
    // it pushes the object back.
    const Vec3 voluto = target->Position() - Normalized(target->Position() - qui) * distanzaMinima;
    Owner().SetPosition(Lerp(qui, voluto, Time::Delta() * velocitaFollow));
}

}  // namespace MirvoFramework
