// The pop-it's art. The board lies in x and z about y = 0, alike on both faces, and its bubbles are
// one unit apart.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"

namespace Toys::PopIt {

using namespace Engine;

inline constexpr Int2 griglia{5, 7};
/// With the rim.
inline constexpr Vec3 ingombro{griglia.x + 0.66f, 0.58f, griglia.y + 0.66f};

/// In x and z, row by row from the top left.
std::vector<Vec2> CentriBolle();

/// The sheet, with a hole for each bubble, and its rim.
MeshData ModelloPlancia();
/// Flat, with a blend shape that bulges up and one that bulges down.
MeshPtr ModelloBolla();
/// Striped by rows: a rainbow while it is white, and otherwise shades around its colour. A renderer
/// that is off the middle of the board gives its z in `custom.x`, and a bubble 1 in `custom.y`.
MaterialPtr SiliconeARighe();

/// The board whipping through the air and slapping down; made to be played at pitch 0.7.
ClipPtr SuonoGirata();

}  // namespace Toys::PopIt
