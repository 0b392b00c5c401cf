// The tray. Its floor is at y = 0, its middle at the origin, and it is longer along z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Mercurio {

using namespace Engine;

/// The floor inside the rim.
inline constexpr Vec2 vano{4.6f, 6.4f};
inline constexpr float raggioAngoli = 0.45f;
inline constexpr float altezzaBordo = 0.42f, spessoreBordo = 0.32f;
/// Under the floor, down to the table.
inline constexpr float spessoreFondo = 0.12f;

/// A glazed tray with a rounded rim, standing on the table.
MeshData ModelloVassoio();

}  // namespace Toys::Mercurio
