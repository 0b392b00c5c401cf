// The shapes of the sandpit and its marbles. The sand is at y = 0 and the throw runs along +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Biglie {

using namespace Engine;

inline constexpr float raggioBiglia = 0.36f;
inline constexpr float raggioBiglione = 0.52f;

/// The ring's middle, and the line that the shooter is flung from.
inline constexpr Vec3 centroCerchio{0, 0, 1.7f};
inline constexpr float raggioCerchio = 3.8f;
inline constexpr float zLinea = -3.3f;
inline constexpr Vec3 postoBiglione{0, raggioBiglione, -5.6f};

/// The sand inside the frame: half its width, and its near and far ends.
inline constexpr float mezzaSabbia = 4.4f;
inline constexpr float zVicino = -7.2f;
inline constexpr float zLontano = 6.6f;
inline constexpr float spessoreCornice = 0.55f;
inline constexpr float altezzaCornice = 0.6f;

MeshData ModelloSabbia();
/// Four planks around the sand, mitred at the corners.
MeshData ModelloCornice();
/// The ring and the line, drawn in chalk on the sand.
MeshData ModelloSegni();
/// The ring alone, as broad as `tratto` either side of it.
MeshData ModelloAnello(float tratto);
/// Coloured blades twisted about a marble's axis, within `raggio`.
MeshData ModelloInserto(float raggio);

}  // namespace Toys::Biglie
