#pragma once

#include "Engine/scene/Object.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// Sizes an orthographic camera so that a sprite just fits in its view.
class AspectRatioFitter3D : public Component {
public:
    bool onStart = true;
    bool onUpdate = false;
    Handle<SpriteRenderer> quadratoDaTenereNellaVista;
    Handle<Camera> telecamera;

    void Regola();
    bool IsSpriteRendererAssegnato() const { return static_cast<bool>(quadratoDaTenereNellaVista); }
    bool IsTelecameraAssegnata() const { return static_cast<bool>(telecamera); }

private:
    void OnReset() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace MirvoFramework
