#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Carillon {

using namespace Engine;
using namespace MirvoFramework;

/// Turns the hinged body on its object as far as a finger circles round it, however wide the
/// circle. Let go, the crank coasts. It drives the pinned cylinder and ticks as it goes.
class Manovella : public Component {
public:
    /// How fast the crank catches up with the finger, per second.
    float prontezza = 18;
    /// Nearer to the axle than this, a finger loses its purchase; in world units.
    float raggioMinimo = 0.45f;
    /// Turns about its x axis, by `rapporto` of the crank's angle.
    Handle<Object> cilindro;
    float rapporto = 0.2f;
    Handle<SoundSource> cricchetto;
    Clips suoniCricchetto;
    float gradiPerScatto = 45;

    /// From a touch plane that the knob turns in.
    void OnKeep(Tocco& tocco);

private:
    void OnStart() override { corpo = Owner().Get<Body>(); }
    void OnPhysicsStep() override;
    void OnFrame() override;

    Handle<Body> corpo;
    /// The finger that moved it last.
    ToccoPtr dito;
    /// In degrees: how far the finger is ahead, where the crank was last frame, and how far it has
    /// gone since the last tick.
    float ritardo = 0;
    float angolo = 0;
    float corsa = 0;
};

}  // namespace Toys::Carillon
