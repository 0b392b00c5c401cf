// The brush pen and the desk that the sheet lies on.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::InchiostroMorbido {

using namespace Engine;

/// The sheet, and the height of its face, which the strokes lie on.
inline constexpr Vec2 dimensioniFoglio{4.2f, 5.6f};
inline constexpr float yFoglio = 0.06f;

/// Standing on the point of its brush at the origin, along +y, with the clip towards -z. Four
/// sections: the brush, the grip, the barrel and the metal.
MeshData ModelloPenna();
/// A felt pad under the sheet, lying on its origin.
MeshData ModelloSottomano(Vec2 dimensioni);

}  // namespace Toys::InchiostroMorbido
