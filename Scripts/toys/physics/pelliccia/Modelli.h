// The fur. A tuft grows from its origin along +z, rising along +y off the skin.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Pelliccia {

using namespace Engine;

/// A few locks of hairs from one root, the longest `lunghezza` long; the shader draws the hairs.
MeshData ModelloCiuffo(float lunghezza);

}  // namespace Toys::Pelliccia
