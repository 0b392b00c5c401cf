// The garden's wooden pieces and stones. The sand lies at z = 0 and the camera looks along +z, so
// whatever stands on the sand reaches towards -z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::GiardinoZen {

using namespace Engine;

/// The rake's head, from its middle, and its handle along +y.
inline constexpr float larghezzaTesta = 2.3f;
inline constexpr float lunghezzaManico = 5;
inline constexpr int numeroDenti = 9;
/// Where a tine's point meets the sand, from the head's middle, which stands this far over it.
inline constexpr float dietroDenti = -0.36f;
inline constexpr float altezzaTesta = 0.1f;

float XDente(int dente);

/// Painted wood: the head with its tines, and the handle with its braces. Their grains run
/// across and along.
MeshData ModelloTestaRastrello();
MeshData ModelloManicoRastrello();

/// A stone about `raggio` across, half sunk in the sand.
MeshData ModelloSasso(float raggio, int seme);

}  // namespace Toys::GiardinoZen
