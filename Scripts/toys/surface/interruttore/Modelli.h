// The switch and the lamp on the wall. The wall is the plane z = 0, and everything stands out of it
// towards -z.
#pragma once

#include "Art/Shapes.h"

namespace Toys::Interruttore {

using namespace Engine;

inline constexpr Vec2 misuraPlacca{1.7f, 2.6f};
inline constexpr float spessorePlacca = 0.16f;
/// The lever's pivot stands this far out of the wall.
inline constexpr float zPerno = -0.3f;
inline constexpr float lunghezzaLeva = 0.9f;

/// The cream plate with its raised middle and the boss that the lever comes out of.
MeshData ModelloPlacca();
/// A domed screw head with its slot, facing -z.
MeshData ModelloVite();
/// The lever along +y from its pivot.
MeshData ModelloLeva();
/// The lamp's brass rose and arm; the shade is apart, as it glows.
MeshData ModelloApplique();
/// A pleated shade, open at both ends, with its origin at its middle.
MeshData ModelloParalume();

}  // namespace Toys::Interruttore
