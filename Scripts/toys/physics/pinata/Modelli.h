// The shapes of the pinata game. The pinata hangs with its middle at its origin, facing -z.
#pragma once

#include <vector>

#include "Engine/render/MeshData.h"

namespace Toys::Pinata {

using namespace Engine;

inline constexpr float raggioPinata = 1.1f;

/// A star of fringed tissue paper, in two tones of white to be tinted.
MeshData ModelloStella();
/// The paper streamers that hang from its two lower points, in their own colours.
MeshData ModelloNastri();
/// Sweets in twisted wrappers, of a few shapes.
std::vector<MeshData> ModelliCaramelle();
/// A rope one unit long, up y from its origin.
MeshData ModelloCorda();

}  // namespace Toys::Pinata
