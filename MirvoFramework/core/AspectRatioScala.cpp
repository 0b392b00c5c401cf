/*
 * Fits the object to its camera's view at the start, then again whenever the aspect, field of view
 * or distance differs from what Scala last recorded in vistaPrecedente.
 */
#include "MirvoFramework/core/AspectRatioScala.h"

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Telecamere.h"

namespace MirvoFramework {

void AspectRatioScala::OnReset() {
    telecamera = TelecameraPrincipale(Owner());
    if (!telecamera) Log::Warning("Non trovo la telecamera!!!");
}

Vec3 AspectRatioScala::Vista() const {
    return {telecamera->Aspect(), telecamera->fieldOfView, distanzaDaNearClipPlane};
}

void AspectRatioScala::Aggiorna() {
    if (attivo && telecamera && Vista() != vistaPrecedente) Scala();
}

void AspectRatioScala::Scala() {
    if (!telecamera) return;
    vistaPrecedente = Vista();
    const float distanza = telecamera->nearPlane + distanzaDaNearClipPlane;
    // Half the view's height, which is the right scale for a quad two units high: at 90 degrees
    // and distance 1, tan 45 gives 1 and the quad spans 2.
    const float altezza = distanza * std::tan(Radians(telecamera->fieldOfView / 2));
    const float larghezza = altezza * telecamera->Aspect();
    Owner().SetLocalPosition({0, 0, distanza});
    Owner().SetLocalScale(rapportoQuadrato ? Vec3(std::max(larghezza, altezza))
                                           : Vec3(larghezza, altezza, altezza));
}

}  // namespace MirvoFramework
