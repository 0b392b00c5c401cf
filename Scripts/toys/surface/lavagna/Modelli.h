// The blackboard's wood and its chalks, modelled facing -z, where the camera is.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Lavagna {

using namespace Engine;

/// The slate that takes the chalk, and the width of the frame round it.
inline constexpr Vec2 dimensioniLavagna{4.6f, 6.5f};
inline constexpr float larghezzaCornice = 0.36f;
inline constexpr float raggioGesso = 0.1f, lunghezzaGesso = 0.74f;
/// The eraser lying on its felt: across, high and deep.
inline constexpr Vec3 dimensioniCancellino{1.25f, 0.34f, 0.5f};

/// Round the slate, with its face at z = 0 and the slate's middle at the origin: the two stiles,
/// whose grain runs up, and then the two rails, whose grain runs across.
MeshData ModelloCornice();
/// The slate with its back board, which reaches the wall.
MeshData ModelloPannello();
/// The shelf under the frame, with a lip along its front; its top is at y = 0.
MeshData ModelloMensola(float lunghezza);
/// Along x, with its middle at the origin, worn at one end.
MeshData ModelloGesso();
/// Resting on its felt at y = 0: the wooden back first, then the felt.
MeshData ModelloCancellino();

}  // namespace Toys::Lavagna
