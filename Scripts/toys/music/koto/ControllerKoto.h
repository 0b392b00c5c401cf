#pragma once

#include "Engine/scene/Object.h"

namespace Toys::Koto {

using namespace Engine;

/// Slides the view along the strings' row as the device tilts sideways.
class ControllerKoto : public Component {
public:
    /// Moved, not the camera itself, which keeps its own framing inside it.
    Handle<Object> telecamera;

    Vec3 posizioneTelecameraIniziale;

    /// Bound to the accelerometer's update: the camera's x follows the tilt's, in g.
    void OnUpdate(Vec3 accelerazione);

private:
    void OnStart() override { posizioneTelecameraIniziale = telecamera->Position(); }
};

}  // namespace Toys::Koto
