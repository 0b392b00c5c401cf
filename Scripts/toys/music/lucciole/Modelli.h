// The flat shapes of the night field, all in x and y.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Lucciole {

using namespace Engine;

/// From the middle of a cell to the middle of the next, and to one of its own corners.
inline constexpr float passoCelle = 5;
inline constexpr float raggioCella = passoCelle / 1.7320508f;
/// Half the height of the view in play.
inline constexpr float mezzaVista = 25;

/// Sky, hills and grass, painted, wide enough for any window.
MeshData ModelloPrato();
/// The soft outline of one cell of the honeycomb.
MeshData ModelloCella();

}  // namespace Toys::Lucciole
