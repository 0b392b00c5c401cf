// The pop-it's board. It lies in x and z about y = 0, alike on both faces, and its bubbles are one
// unit apart.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::PopIt {

using namespace Engine;

inline constexpr Int2 griglia{5, 7};
/// With the rim.
inline constexpr Vec3 ingombro{griglia.x + 0.66f, 0.58f, griglia.y + 0.66f};

/// In x and z, row by row from the top left.
std::vector<Vec2> CentriBolle();

/// The sheet, with a hole for each bubble, and its rim.
MeshData ModelloPlancia();

}  // namespace Toys::PopIt
