// The finger, lying along z with its tip up the screen and the table at y = 0, and the brushes,
// each with its tip at the origin and its handle along +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Unghie {

using namespace Engine;

/// The nail's middle on the finger, and the size of its plate.
inline constexpr Vec3 centroUnghia{0, 0, 1.1f};
inline constexpr Vec2 dimensioniUnghia{3.1f, 3.7f};
/// Where the nail is highest, which is where the brushes' tips ride.
inline constexpr float yPunta = 3.05f;

/// Skin with its joint creases and the fold over the nail's root. Painted.
MeshData ModelloDito();
/// Laid just over the skin, about the origin; uv runs 0..1 across and from root to tip.
MeshData ModelloUnghia();
/// A polish brush: the bottle's cap as its handle, a stem and a bundle of bristles, which are
/// the mesh's second section, for the polish's colour. `largo` gives the broad one, else the fine.
MeshData ModelloPennello(bool largo);
/// A wand with a sponge dome for glitter; the sponge is the second section.
MeshData ModelloGlitter();
/// The bottle that the polish came from, on its base. Its glass is the second section and its
/// polish the third.
MeshData ModelloBoccetta();

}  // namespace Toys::Unghie
