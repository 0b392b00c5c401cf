/*
 * Sizes a camera's orthographic view to be at least as wide and as high as a sprite's world
 * bounds, at the start or every frame.
 */
#include "MirvoFramework/core/AspectRatioFitter3D.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/core/Telecamere.h"

namespace MirvoFramework {

void AspectRatioFitter3D::OnReset() {
    telecamera = Owner().Get<Camera>();
    if (!telecamera) telecamera = TelecameraPrincipale(Owner());
    quadratoDaTenereNellaVista = Owner().Get<SpriteRenderer>();
}

void AspectRatioFitter3D::OnStart() {
    if (onStart) Regola();
}

void AspectRatioFitter3D::OnFrame() {
    if (onUpdate) Regola();
}

void AspectRatioFitter3D::Regola() {
    if (!IsSpriteRendererAssegnato() || !IsTelecameraAssegnata()) return;
    const Vec3 dimensioni = quadratoDaTenereNellaVista->WorldBounds().Size();
    // Takes the greater of the heights that height and width call for, then halves it: 10 by 4 at
    // aspect 2 needs 5, so 2.5.
    telecamera->orthographicSize = std::max(dimensioni.y, dimensioni.x / Screen::Aspect()) / 2;
}

}  // namespace MirvoFramework
