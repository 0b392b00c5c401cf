/*
 * Breaks an object by giving the broken twin the intact one's pose and motion and then switching
 * which of the two is active. The lists of pieces have to be filled beforehand by
 * `PrendiReferences`; with empty lists the swap still happens, but no motion is passed on.
 * `PulisciPezzi` works from the same list.
 */
#include "Scripts/toykit/RompiMesh.h"

#include "Engine/platform/Log.h"

namespace ToyKit {

void RompiMesh::OnReset() {
    if (Owner().ChildCount() < 2) return;
    oggettoIntegro = Owner().Child(0);
    oggettoRotto = Owner().Child(1);
}

void RompiMesh::Rompi(bool /*esplodi*/) {
    // Comes before the swap, so that the pieces appear where the intact object is now.
    CopiaTransform();
    oggettoRotto->SetActive(true);
    oggettoIntegro->SetActive(false);
}

void RompiMesh::RompiInspector() {
    if (!Owner().IsActive()) return Log::Warning("ROMPI MESH: Vai in Play mode!");
    // Without an argument this picks the `bool` overload, not the one for contacts, which does
    // nothing.
    Rompi();
}

void RompiMesh::CopiaTransform() {
    oggettoRotto->SetPosition(oggettoIntegro->Position())
        .SetRotation(oggettoIntegro->Rotation())
        .SetLocalScale(oggettoIntegro->LocalScale());
    const Handle<Body> integro = oggettoIntegro->Get<Body>();
    if (!integro) return;
    for (const Handle<Body>& pezzo : pezziRigidbody) {
        // A piece may have lost its body, for example through `PulisciPezzi`.
        if (!pezzo) continue;
        pezzo->SetVelocity(integro->Velocity());
        pezzo->SetSpin(integro->Spin());
    }
}

void RompiMesh::PrendiReferences() {
    if (!oggettoRotto) return Log::Warning("DISTRUGGI MESH: non hai messo l'oggetto rotto");
    pezzi = PrendiChildren();
    pezziRigidbody.clear();
    for (const Handle<Object>& pezzo : pezzi) pezziRigidbody.push_back(pezzo->Get<Body>());
    // One piece without a body empties both lists, so they are either complete or empty.
    if (std::ranges::count(pezziRigidbody, Handle<Body>()) == 0) return;
    Log::Warning("ROMPI MESH: Hai dimenticato di mettere i rigidbody ai cocci!");
    pezzi.clear();
    pezziRigidbody.clear();
}

void RompiMesh::PulisciPezzi() {
    for (const Handle<Object>& pezzo : pezzi) {
        if (const auto corpo = pezzo->Get<Body>()) corpo->Destroy();
        if (const auto collider = pezzo->Get<Collider>()) collider->Destroy();
    }
}

}  // namespace ToyKit
