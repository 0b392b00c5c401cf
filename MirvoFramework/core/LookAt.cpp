/*
 * Computes a direction from the target, or from the target's forward axis, and rebuilds the
 * object's rotation from it, once at the start or on each late frame.
 */
#include "MirvoFramework/core/LookAt.h"

#include "Engine/render/Camera.h"

namespace MirvoFramework {

void LookAt::OnStart() {
    // Must precede the first aim, which would otherwise use the old target.
    if (const Handle<Camera> telecamera = Camera::Main(); guardaCamera && telecamera)
        target = telecamera->Owner();
    if (soloOnStart) Look();
}

void LookAt::OnLateFrame() {
    if (!soloOnStart) Look();
}

void LookAt::Look() {
    if (!target) return;
    // A set flag zeroes its component: an offset of (3, 4, 0) with `y` set becomes (3, 0, 0).
    Vec3 direzione = allineaAsseTarget
                         ? target->Forward()
                         : (Owner().Position() - target->Position()) * Vec3(!x, !y, !z);
    if (invertiAsse) direzione = -direzione;

    if (asseLocalUp == Asse::Z) {
        Owner().SetRotation(LookRotation(direzione));
    } else {
        Owner().SetRotation(
            FromToRotation(asseLocalUp == Asse::X ? Axis::right : Axis::up, direzione));
    }
}

}  // namespace MirvoFramework
