// The shapes and sounds of the building site. The ground is at y = 0 and the wall runs along x.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Mattoni {

using namespace Engine;

/// The room that a brick takes in the wall, joints included.
inline constexpr Vec3 cella{5, 2, 2.6f};
inline constexpr Vec3 misureMattone{4.86f, 1.88f, 2.6f};
inline constexpr Vec3 misureBase{16.6f, 0.6f, 3.8f};
inline constexpr float zSteccato = 3.4f;
/// The width of one panel of the fence.
inline constexpr float campata = 13.3f;
/// The sanded yard, in x and z.
inline constexpr Rect cortile{{-9.6f, -22}, {9.6f, zSteccato - 0.6f}};

/// White, to be tinted.
MeshData ModelloMattone();
/// A lumpy strip, two bricks long.
MeshData ModelloMalta();
/// Its origin is the grip, above and in front of the blade.
MeshData ModelloLama();
MeshData ModelloManico();
/// Faces -z, with the place for its button on the origin.
MeshData ModelloTelecomando();
MeshData ModelloBottone();

MeshData ModelloSabbia();
/// The boards round the yard, and the mason's two stakes.
MeshData ModelloAssi();
/// The line between the stakes, centred.
MeshData ModelloFilo();
MeshData ModelloSteccato();
/// A flowering shrub, standing on its origin.
MeshData ModelloCespuglio();
/// A flat painting with clouds, its horizon on the origin.
MeshData ModelloCielo();

Clips SuoniPosa();
Clips SuoniCazzuola();

}  // namespace Toys::Mattoni
