// The pen, built along +y from the point of its nib at the origin, with the nib's face towards +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Stilografica {

using namespace Engine;

inline constexpr Vec2 dimensioniFoglio{5, 7};
inline constexpr Color oro = Color::Hex(0xE2B65C);

/// The lacquered barrel, the black grip and the feed under the nib. Painted.
MeshData ModelloCorpo(Color lacca);
/// Whatever is gold: the nib, cut down the middle by its slit, the bands and the clip.
MeshData ModelloOro();
/// A desk pad of leather, lying on its origin.
MeshData ModelloSottomano(Vec2 dimensioni);

}  // namespace Toys::Stilografica
