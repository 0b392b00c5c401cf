/*
 * Follows a caster on each late frame: scales the shadow by height, drops it on the ground by a
 * ray cast, and shows it only if both caster and ground are there.
 */
#include "MirvoFramework/core/Ombra.h"

#include "Engine/physics/Physics.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

void Ombra::OnStart() {
    myRenderer = Owner().Get<Renderer>();
    scalaIniziale = Owner().LocalScale();
}

void Ombra::OnLateFrame() {
    // The flag starts true, so a shadow that never had a caster also ends on its first late frame.
    // Afterwards `Muori` is not repeated.
    const bool avevaParent = std::exchange(hasParentOldFrame, static_cast<bool>(parent));
    if (!parent) {
        if (avevaParent) Muori();
        return;
    }
    if (dissolviScala) {
        // Uses the height from before this frame's drop to the ground.
        const float dislivello = std::abs(Owner().Position().y - parent->Position().y);
        const float frazione = InverseLerp(0, distanzaDissolviScalaCompleta, dislivello);
        Owner().SetLocalScale(scalaIniziale * curvaDissolviScala.Evaluate(frazione));
    }
    // An inactive caster skips the ray, leaving the shadow where it was.
    const bool visibile = parent->IsActive() && Appoggia();
    if (myRenderer) myRenderer->SetEnabled(visibile);
}

bool Ombra::Appoggia() {
    const Vec3 origine = parent->Position();
    const auto hit = Physics::CastRay({origine, Axis::down}, lunghezzaRaycast, layerMask);
    Owner().SetPosition(hit ? hit->point + Axis::up * altezzaDalSuolo : origine);
    if (hit && rotazione) {
        // Clamped so that a long frame cannot overshoot; 0.02 s at speed 10 turns a fifth of the
        // way.
        const float frazione =
            velocitaLerpRotazione == 0 ? 1 : Clamp01(Time::Delta() * velocitaLerpRotazione);
        Owner().SetRotation(
            Mix(Owner().Rotation(), FromToRotation(Axis::up, hit->normal), frazione));
    }
    return hit.has_value();
}

void Ombra::Muori() {
    if (comportamentoSenzaParent == ComportamentoMorte::Destroy) {
        Owner().Destroy();
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace MirvoFramework
