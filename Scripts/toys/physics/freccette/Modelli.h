// The board and the dart. The board hangs on a wall in the plane z = zBersaglio, facing -z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Freccette {

using namespace Engine;

inline constexpr float zBersaglio = 0;
/// The bull's middle, and the outer edge of the scoring rings.
inline constexpr Vec2 centroBersaglio{0, 2.135f};
inline constexpr float raggioPunti = 1.87f;
inline constexpr float raggioBersaglio = 2.45f;

MeshData ModelloBersaglio();
/// The wall behind it.
MeshData ModelloParete();
/// Its tip at the origin, pointing along +z, and its feathers behind.
MeshData ModelloFreccetta();

}  // namespace Toys::Freccette
