#include "Scripts/toys/physics/mercurio/ControllerMercurio.h"

#include <algorithm>

#include "Engine/math/Random.h"

namespace Toys::Mercurio {

void ControllerMercurio::OnPress(Tocco& tocco) {
    if (std::ranges::find(ditiSulVassoio, tocco.fingerId) != ditiSulVassoio.end()) return;
    ditiSulVassoio.push_back(tocco.fingerId);
    if (ditiSulVassoio.size() == 1) Posa(tocco.posizioneWorld);
}

void ControllerMercurio::OnKeep(Tocco& tocco) {
    // A finger that landed elsewhere has no point on the tray, and a second one on it would only
    // make the finger jump to and fro.
    if (ditiSulVassoio.empty() || tocco.fingerId != ditiSulVassoio.front() || !tocco.oggettoPremuto)
        return;
    if (dito->IsActiveSelf()) {
        dito->SetPosition(tocco.posizioneWorld);
    } else {
        Posa(tocco.posizioneWorld);
    }
}

void ControllerMercurio::OnRelease(Tocco& tocco) {
    const bool seguito = !ditiSulVassoio.empty() && ditiSulVassoio.front() == tocco.fingerId;
    std::erase(ditiSulVassoio, tocco.fingerId);
    // Off at the last lift; at another's, the next finger takes it up where that one is.
    if (seguito) dito->SetActive(false);
}

void ControllerMercurio::Posa(Vec3 dove) {
    dito->SetActive(false);
    dito->SetPosition(dove);
    dito->SetActive(true);
}

void ControllerMercurio::Shake() {
    for (const Handle<Body>& goccia : rigidbodies) {
        if (!goccia) continue;
        const float r1 = Random().Value(), r2 = Random().Value();
        goccia->SetVelocity({(r1 - 0.5f) * potenzaShake, 0, (r2 - 0.5f) * potenzaShake});
    }
}

}  // namespace Toys::Mercurio
