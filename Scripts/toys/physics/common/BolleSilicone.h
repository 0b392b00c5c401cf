// The silicone of boards of push bubbles: a bubble's mesh and the material that stripes them by rows.
// Bubbles are one unit apart; a board lies in x and z about y = 0, alike on both faces.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"

namespace Toys {

using namespace Engine;

/// Where a bubble has flattened into the sheet: a board's hole for it is a little smaller.
inline constexpr float raggioColletto = 0.48f;

/// A board of `griglia` bubbles, with its rim.
constexpr Vec3 IngombroPlancia(Int2 griglia) {
    return {griglia.x + 0.66f, 0.58f, griglia.y + 0.66f};
}
/// In x and z, row by row from the top left.
std::vector<Vec2> CentriBolle(Int2 griglia);
/// The sheet, with a hole for each bubble, and its rim.
MeshData ModelloPlancia(Int2 griglia);

/// Flat, with a blend shape that bulges up and one that bulges down.
MeshPtr ModelloBolla();
/// Striped by `righe` rows along z: a rainbow while it is white, and otherwise shades around its
/// colour. A renderer that is off the middle of the board gives its z in `custom.x`, and a bubble 1
/// in `custom.y`.
MaterialPtr SiliconeARighe(int righe);

/// A push's progress, for `BollaDaPremere::Premi`: it snaps through at once, overshoots and wobbles
/// to rest.
Curve CurvaPremuta();

/// A board whipping through the air and slapping down; made to be played at pitch 0.7.
ClipPtr SuonoGirata();

}  // namespace Toys
