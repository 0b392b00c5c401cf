/*
 * Converts the object's position to the camera's viewport, replaces the chosen coordinates with 0
 * or 1, and converts it back.
 */
#include "MirvoFramework/core/AncoraAiBordi.h"

#include "MirvoFramework/core/Telecamere.h"

namespace MirvoFramework {

void AncoraAiBordi::OnCreate() {
    // Comes before the `onStart` check because `OnFrame` needs the camera too.
    if (!telecamera) telecamera = TelecameraPrincipale(Owner());
    if (!onStart) return;
    Posiziona();
    if (callbackPosizionato.HasBindings()) callbackPosizionato(Owner());
}

void AncoraAiBordi::OnFrame() {
    if (onUpdate) Posiziona();
}

void AncoraAiBordi::Posiziona() {
    if (!telecamera) return;
    Vec3 punto = telecamera->WorldToViewport(Owner().Position());
    if (left || right) punto.x = left ? 0 : 1;
    if (down || up) punto.y = down ? 0 : 1;
    Owner().SetPosition(telecamera->ViewportToWorld(punto) + offset);
}

}  // namespace MirvoFramework
