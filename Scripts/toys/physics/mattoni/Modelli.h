// The shapes and sounds of the building site. The ground is at y = 0 and the wall runs along x.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Mattoni {

using namespace Engine;

/// The room that a brick takes in the wall, joints included.
inline constexpr Vec3 cella{5, 2, 2.6f};
inline constexpr Vec3 misureMattone{4.86f, 1.88f, 2.6f};
/// The mortar between two rows, and how deep it reaches: struck back a little from the faces.
inline constexpr float giunto = cella.y - misureMattone.y;
inline constexpr float profonditaGiunto = cella.z - 0.34f;
/// The footing, high enough that the full pallet hides none of the first row.
inline constexpr Vec3 misureBase{16.6f, 1.3f, 3.8f};
/// The pallet that the loose bricks come on: its size, and the middle of its far side.
inline constexpr Vec3 misureBancale{15.8f, 0.8f, 9};
inline constexpr float zBancale = -5.3f;
/// The sanded yard, in x and z.
inline constexpr Rect cortile{{-9.2f, -15.9f}, {9.2f, 2.9f}};
/// Where the mason's two rods stand, either side of the wall and a little before its face: the
/// line between them runs along the row being laid.
inline constexpr float xProfilo = misureBase.x / 2 + 0.5f;
inline constexpr float zProfilo = -cella.z / 2 - 0.3f;

/// White, to be tinted.
MeshData ModelloMattone();
/// The mortar that fills a laid brick's joints: a slab a little larger than the brick, and
/// shallower, so that the joints are struck back from its faces.
MeshData ModelloGiunto();
/// The fresh bed that waits for a brick, where it goes: centred as the brick that it takes.
MeshData ModelloLetto();
/// A lumpy strip, two bricks long.
MeshData ModelloMalta();
/// Its origin is the grip, above and in front of the blade.
MeshData ModelloLama();
MeshData ModelloManico();
/// Faces -z, with the place for its button on the origin.
MeshData ModelloTelecomando();
/// The bright ring round the button.
MeshData ModelloGhiera();
MeshData ModelloBottone();

/// The two rods, planted in the sand and banded in two colours, one band to each of `righe` rows
/// above `base`.
MeshData ModelloProfili(float base, int righe);
/// The line from rod to rod at the height of its origin, with a few turns round each.
MeshData ModelloFilo();

MeshData ModelloSabbia();
/// The boards round the yard.
MeshData ModelloAssi();
/// Three runners under seven boards, its top at its origin.
MeshData ModelloBancale();

Clips SuoniPosa();
Clips SuoniCazzuola();

}  // namespace Toys::Mattoni
