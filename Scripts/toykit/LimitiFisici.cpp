/*
 * Caps speeds, pushes bodies out of a trigger, gives them random kicks and lowers the update rate
 * of spring bones, each through handles that the scene or a caller supplies.
 */
#include "Scripts/toykit/LimitiFisici.h"

#include "Engine/math/Random.h"

namespace ToyKit {
namespace {

// Serves 2D and 3D bodies alike; the direction is kept.
void Frena(auto& corpo, float massima) {
    if (corpo.Speed() > massima) corpo.SetVelocity(Normalized(corpo.Velocity()) * massima);
}

}  // namespace

void LimitSpeed::OnPhysicsStep() {
    Frena(*rigid, maxSpeed);
}

void VelocitaMassima::OnPhysicsStep() {
    Frena(*myRigidbody, velocitaMassima);
}

void RepelliRigidbody::OnOverlapStay(Collider& altro) {
    const Handle<Body> corpo = altro.AttachedBody();
    if (!corpo) return;
    const Vec3 distanza = altro.Owner().Position() - Owner().Position();
    // By default a distance of 0.5 gives a force of 5, and from 1 unit on it stays at 10.
    corpo->ApplyForce(ClampLength(distanza * potenzaRepulsione, potenzaMassima));
}

void Shake::Scuoti() {
    for (const Handle<Body>& corpo : rigid) {
        const Vec3 direzione{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), 0};
        // Replaces the old velocity, z included.
        corpo->SetVelocity(direzione * potenzaShake);
    }
}

void Shake::SetRigidbody(const std::vector<Handle<Object>>& oggetti) {
    rigid.clear();
    // Each object needs a `Body`, since `Scuoti` uses the handles untested.
    for (const Handle<Object>& oggetto : oggetti) rigid.push_back(oggetto->Get<Body>());
}

void RiduciFrequenzaOssaElastiche::RiduciFrequenza() {
    for (const Handle<SpringBones>& ossa : scriptOssa) ossa->updateRate = frequenzaDesiderata;
}

}  // namespace ToyKit
