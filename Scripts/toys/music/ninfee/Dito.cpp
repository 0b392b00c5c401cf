/*
 * Moves one collider along with one finger: a press claims the finger's id and wakes the collider,
 * drags steer it, and the release frees the id for another press.
 */
#include "Scripts/toys/music/ninfee/Dito.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Ninfee {

void Dito::OnPress(Tocco& tocco) {
    if (dito >= 0) return;
    dito = tocco.fingerId;
    const Vec3 punto(Vec2(tocco.posizioneWorld), collisore->Position().z);
    collisore->SetPosition(punto).SetActive(true);
    Play(suonoTocco, 1, 0.15f, 0.5f);
    Object& anello = increspatura->Owner();
    // Ends a ring still growing from an earlier dip, so that two scale tweens never pull at it
    // together.
    MirvoTween::Cancella(anello);
    anello.SetPosition(Vec3(Vec2(punto), anello.Position().z)).SetLocalScale(0.4f);
    increspatura->color.a = 0.5f;
    MirvoTween::Scala(anello, 2.4f, 0.9f);
    MirvoTween::Alpha(increspatura, 0, 0.9f);
}

void Dito::OnDrag(Tocco& tocco) {
    if (tocco.fingerId != dito) return;
    collisore->SetPosition(Vec3(Vec2(tocco.posizioneWorld), collisore->Position().z));
}

void Dito::OnRelease(Tocco& tocco) {
    if (tocco.fingerId != dito) return;
    dito = -1;
    collisore->SetActive(false);
}

}  // namespace Toys::Ninfee
