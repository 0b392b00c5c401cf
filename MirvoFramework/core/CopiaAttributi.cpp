/*
 * Each late frame, brings the chosen parts of the owner's pose to those of a target, outright or
 * by one easing step; without a target the owner is left alone.
 */
#include "MirvoFramework/core/CopiaAttributi.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {

void CopiaAttributi::OnLateFrame() {
    if (!target) return;
    const float deltaTime = timeIndipendent ? Time::RealDelta() : Time::Delta();
    // The clamp keeps a long frame from overshooting: at speed 5, a frame of 0.02 s covers 0.1 of
    // the gap, and one of 0.2 s or more arrives.
    const auto segui = [&](auto attuale, auto voluto, bool lerpa, float velocita) {
        return lerpa ? Mix(attuale, voluto, Clamp01(deltaTime * velocita)) : voluto;
    };

    Object& oggetto = Owner();
    if (posizione) {
        oggetto.SetPosition(segui(oggetto.Position(), target->Position() + offsetPosizione,
                                  lerpaPosizione, velocitaLerpPosizione));
    }
    if (scala) {
        oggetto.SetLocalScale(
            segui(oggetto.LocalScale(), target->LocalScale(), lerpaScala, velocitaLerpScala));
    }
    if (rotazione) {
        oggetto.SetRotation(
            segui(oggetto.Rotation(), target->Rotation(), lerpaRotazione, velocitaLerpRotazione));
    }
}

}  // namespace MirvoFramework
