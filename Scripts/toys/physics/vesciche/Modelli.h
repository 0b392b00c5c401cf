// The bladders' art. The toy lies on the table about the world origin; each bladder's face is
// `raggioFacce` from the centre.
#pragma once

#include "Engine/render/Mesh.h"

namespace Toys::Vesciche {

using namespace Engine;

inline constexpr int numeroVesciche = 12;
inline constexpr float raggioBase = 1.55f, altezzaBase = 0.18f;

/// A pocket in its own space, centred on its face point (0.3, -1, 0) and bulging along +z: flat,
/// with blend shape 0 full.
MeshPtr ModelloVescica();
/// The round silicone bed the pockets sit in, its top at y = 0.
MeshData ModelloBase();
/// The middle pocket, its foot at the origin.
MeshData ModelloCentro();

}  // namespace Toys::Vesciche
