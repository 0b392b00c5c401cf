#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Cubo {

using namespace Engine;

/// A unit cube with soft edges, shaded where its neighbours hem it in.
MeshData ModelloCubetto();
/// A cushioned tile that lies on y = 0 and faces up.
MeshData ModelloMinifaccia();
/// Plastic sliding over plastic, and the click as it comes home.
Clips SuoniRotazione();

}  // namespace Toys::Cubo
