// The fur. A tuft grows from its origin along +z, rising along +y off the skin.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Pelliccia {

using namespace Engine;

/// A few tapered hairs from one root, each `lunghezza` long, shaded darker towards the root.
MeshData ModelloCiuffo(float lunghezza);

}  // namespace Toys::Pelliccia
