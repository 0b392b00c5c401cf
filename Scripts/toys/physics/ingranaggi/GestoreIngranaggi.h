#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"

namespace Toys::Ingranaggi {

using namespace Engine;

/// The older crank: gears that take their angle from a handle swung round its pivot by 2D
/// physics, with a click each time the handle has turned far enough.
class GestoreIngranaggi : public Component {
public:
    ClipPtr suono;
    /// The handle's angle from straight up, in degrees, 0..360 clockwise.
    float angolo = 0;
    float angoloFake = 0;
    Handle<Object> manovella;
    Handle<Object> pernoManovella;
    std::vector<Handle<Object>> ingranaggi;
    /// One for each gear: its turn for each degree of the handle.
    std::vector<float> damping;
    /// The handle's speed, in units a second.
    float velocitaManovella = 0;
    /// Degrees turned since the last click.
    float angoliSomma = 0;
    float oldAngolo = 0;
    Handle<Body2D> manovellaRigid;
    /// Degrees of the handle for each click; about 30.
    float sogliaSuono = 30;
    /// Seconds since the start, up to 10.
    float timer = 0;

private:
    void OnFrame() override;
};

}  // namespace Toys::Ingranaggi
