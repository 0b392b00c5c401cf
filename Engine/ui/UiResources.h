// What all canvases and texts share during a run. Private to the toolkit.
#pragma once

#include "Engine/render/DrawList.h"

namespace Engine::UiResources {

const Material& PlainMaterial();
const Material& ShapeMaterial();
const Material& TextMaterial();

/// Lays the unit quad over a rectangle of the space that `matrix` leads out of.
Mat4 QuadOver(const Mat4& matrix, const Rect& rect);

void Reset();

}  // namespace Engine::UiResources
