/*
 * Redraws the curve through the line renderer at the start, late in each frame, or on demand; the
 * two flags govern the automatic draws.
 */
#include "MirvoFramework/core/BezierRenderer.h"

namespace MirvoFramework {

void BezierRenderer::OnReset() {
    curva.usaTransform = true;
    lineRenderer = Owner().Get<LineRenderer>();
}

void BezierRenderer::OnStart() {
    if (onStart) Disegna();
}

void BezierRenderer::OnLateFrame() {
    if (onUpdate) Disegna();
}

void BezierRenderer::Disegna() {
    if (lineRenderer) curva.Disegna(*lineRenderer, risoluzioneLinea);
}

}  // namespace MirvoFramework
