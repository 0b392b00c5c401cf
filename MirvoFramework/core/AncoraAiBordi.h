#pragma once

#include "MirvoFramework/core/Eventi.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// Pins its object to edges of a camera's view, at the object's own depth.
class AncoraAiBordi : public Component {
public:
    /// None takes the scene's main camera.
    Handle<Camera> telecamera;
    /// Places the object as it is created, and then raises `callbackPosizionato`.
    bool onStart = true;
    EventoTrasformazione callbackPosizionato;
    bool onUpdate = false;
    /// `left` wins over `right`, and `down` over `up`.
    bool up = false, down = false, right = false, left = false;
    /// In the world, added after placing.
    Vec3 offset;

    void Posiziona();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace MirvoFramework
