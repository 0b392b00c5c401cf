#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Ninfee {

using namespace Engine;
using namespace MirvoFramework;

/// The finger in the pond: a round body that sweeps the pads aside as it moves, and lifts out of
/// the water with the finger.
class Dito : public Component {
public:
    /// Kinematic and sweeping, and inactive while no finger is down.
    Handle<Object> collisore;
    /// The finger dipping in.
    Clips suonoTocco;
    /// A ring on the water that spreads and fades where it dips.
    Handle<SpriteRenderer> increspatura;

    void OnPress(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);

private:
    int dito = -1;
};

}  // namespace Toys::Ninfee
