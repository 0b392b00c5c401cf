/*
 * Places a flattened holder under the target and copies the target's rotation to a mesh child, so
 * the squashed outline changes as the target turns.
 */
#include "MirvoFramework/core/OmbraDeformabile.h"

#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/core/Numeri.h"

namespace MirvoFramework {

void OmbraDeformabile::OnReset() {
    // An existing child means the setup is kept.
    if (Owner().ChildCount() > 0) return;
    ombra = Owner().AddChild("Ombra");
    ombraMesh = ombra->Add<MeshRenderer>();
    // Zero height on the holder, not the child, flattens the mesh after its rotation.
    Owner().SetLocalScale(Owner().LocalScale() * Vec3(1, 0, 1));
}

void OmbraDeformabile::OnLateFrame() {
    if (!target) return;
    const Vec3 posizione = target->Position();

    Vec3 scostamento = offset;
    if (allontanaInBaseAdAltezza) {
        const auto [basso, alto, fattore] = impostazioniAllontanamento;
        // With a factor of 0.5, the offset grows by a quarter halfway up, and keeps growing above
        // `alto`.
        scostamento *= Remap(posizione.y, basso, alto, 1, 1 + fattore);
    }
    Owner().SetPosition(Vec3(posizione.x, coordinataY, posizione.z) + scostamento);

    ombra->SetRotation(target->Rotation());
    if (scalaInBaseAdAltezza) {
        const auto [basso, scalaInBasso, alto, scalaInAlto] = impostazioniScala;
        ombra->SetLocalScale(
            Lerp(scalaInBasso, scalaInAlto, InverseLerp(basso, alto, posizione.y)));
    }
    ombraMesh->SetEnabled(target->IsActive());
}

}  // namespace MirvoFramework
