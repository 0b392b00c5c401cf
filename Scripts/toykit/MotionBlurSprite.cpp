/*
 * Compares the object's pose with the one stored a frame earlier and, if it changed enough, lays
 * the ghosts out between the two. The ghosts are made once at the start, in a container beside the
 * object, and are then only switched on and off. The stored pose must be renewed last in each
 * frame, since both the test and the layout read it.
 */
#include "Scripts/toykit/MotionBlurSprite.h"

#include "MirvoFramework/tween/MirvoTween.h"

namespace ToyKit {

Routine MotionBlurSprite::Disattiva(int i) {
    // The reference stays valid across the wait, because the list grows only in `OnStart`.
    Ghost& ghost = ghosts->at(i);
    ghost.isFading = true;
    MirvoFramework::MirvoTween::Alpha(ghost.sprite->Owner(), 0, tempoScia);
    co_await Seconds(tempoScia);
    ghost.sprite->SetEnabled(false);
    ghost.isFading = false;
}

void MotionBlurSprite::OnStart() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
    Object& container = Object::Create(Owner().name + " scia").SetLayer(Owner().Layer());
    *spriteContainer = container.SetParent(Owner().Parent(), false);
    for (int i = 0; i < samples; ++i) {
        auto& ghost = container.AddChild("Ghost").Add<SpriteRenderer>(spriteRenderer->sprite);
        ghost.Owner().SetLocalScale(Owner().LocalScale());
        // Each ghost lies one step further behind: a sprite at order 10 has ghosts at 9, 8, 7 and
        // so on.
        ghost.sortingLayer = spriteRenderer->sortingLayer;
        ghost.sortingOrder = spriteRenderer->sortingOrder - 1 - i;
        ghosts->push_back({ghost});
    }
    Nascondi();
    // Without this the first frame would measure a move from an unset pose.
    RicordaPosa();
}

void MotionBlurSprite::OnFrame() {
    if (LasciaScia())
        Mostra();
    else
        Nascondi();
    RicordaPosa();
}

void MotionBlurSprite::OnDestroy() {
    // The container is not a child of this object, so it has to be destroyed separately.
    if (*spriteContainer) (*spriteContainer)->Destroy();
}

bool MotionBlurSprite::LasciaScia() const {
    constexpr float tolleranza = 1e-5f, tolleranzaGradi = 0.1f;
    // A change of scale or rotation leaves a trail even when the minimum speed is not reached.
    if (Distance(Owner().LocalScale(), scalaVecchia) > tolleranza ||
        Angle(Owner().Rotation(), rotazioneVecchia) > tolleranzaGradi)
        return true;
    const Vec3 passo = Owner().Position() - posizioneVecchia;
    return Length(passo) > tolleranza &&
           (!velocitaMinima || Length(Vec2(passo)) >= sogliaVelocitaMinima);
}

void MotionBlurSprite::Mostra() {
    // A quaternion and its negative are the same rotation; matching the signs makes the blend turn
    // the short way.
    const Quat rotazione =
        Owner().Rotation() * Sign(glm::dot(rotazioneVecchia, Owner().Rotation()));
    for (size_t i = 0; i < ghosts->size(); ++i) {
        // Five ghosts get 0.01, 0.21, 0.41, 0.61 and 0.81, as both place and opacity, so the
        // faintest is nearest the old pose.
        const float a = Clamp01(float(i) / ghosts->size() + 0.01f);
        SpriteRenderer& ghost = *(*ghosts)[i].sprite;
        ghost.Owner()
            .SetPosition(Mix(posizioneVecchia, Owner().Position(), a))
            .SetLocalScale(Mix(scalaVecchia, Owner().LocalScale(), a))
            .SetRotation(glm::normalize(glm::lerp(rotazioneVecchia, rotazione, a)));
        ghost.color = spriteRenderer->color.WithAlpha(a);
        ghost.SetEnabled(true);
    }
}

void MotionBlurSprite::Nascondi() {
    for (const Ghost& ghost : *ghosts)
        if (ghost.sprite) ghost.sprite->SetEnabled(false);
}

void MotionBlurSprite::RicordaPosa() {
    posizioneVecchia = Owner().Position();
    rotazioneVecchia = Owner().Rotation();
    scalaVecchia = Owner().LocalScale();
}

}  // namespace ToyKit
