#pragma once

#include "Engine/render/LineRenderer.h"
#include "MirvoFramework/core/Geometria.h"

namespace MirvoFramework {

using namespace Engine;

/// Draws a Bézier curve with a line renderer; in a scene, that of its own object.
class BezierRenderer : public Component {
public:
    bool onStart = true;
    bool onUpdate = true;
    /// The number of points.
    int risoluzioneLinea = 30;
    Handle<LineRenderer> lineRenderer;
    CurvaBezier curva;

    void Disegna();

private:
    void OnReset() override;
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace MirvoFramework
