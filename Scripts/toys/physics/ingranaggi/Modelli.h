// The gears and the knob, in the panel's plane: x and y, with their faces towards -z.
#pragma once

#include "Art/meshes/Outlines.h"
#include "Engine/render/MeshData.h"

namespace Toys::Ingranaggi {

using namespace Engine;

/// World units of pitch radius for each tooth: gears of one module mesh.
inline constexpr float modulo = 0.22f;
inline constexpr float spessoreIngranaggio = 0.32f;

inline float RaggioPrimitivo(int denti) { return modulo * static_cast<float>(denti) / 2; }

/// A gear's face: `denti` teeth round the pitch circle, with lightening holes in a large one.
Art::Shapes::Figure SagomaIngranaggio(int denti);
/// The gear, its front face at z = -`spessoreIngranaggio`, with a raised hub and an axle cap.
MeshData ModelloIngranaggio(int denti);
/// A knurled knob with a handle to crank it by, standing off the panel towards -z.
MeshData ModelloManopola();
/// A curled arrow round the knob, for the hint.
MeshData ModelloFreccia(float raggio);

}  // namespace Toys::Ingranaggi
