#pragma once

#include "Engine/scene/Object.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// Keeps a quad two units across, a child of a perspective camera, filling that camera's view.
class AspectRatioScala : public Component {
public:
    bool attivo = true;
    /// Keeps the quad square, and large enough to cover the view.
    bool rapportoQuadrato = false;
    /// World units beyond the near plane.
    float distanzaDaNearClipPlane = 0.001f;
    Handle<Camera> telecamera;

    void Scala();
    /// Scales again if the view has changed.
    void Aggiorna();

private:
    void OnReset() override;
    void OnStart() override { Scala(); }
    void OnLateFrame() override { Aggiorna(); }

    /// The aspect, field of view and distance that the scale depends on.
    Vec3 Vista() const;

    Vec3 vistaPrecedente;
};

}  // namespace MirvoFramework
