// The shapes of the alley. The lane runs along +z and its boards are at y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Bowling {

using namespace Engine;

inline constexpr float mezzaPista = 2.1f;
inline constexpr float larghezzaCanale = 1.15f;
inline constexpr float profonditaCanale = 0.42f;
/// From the lane's middle to the inner face of a rail.
inline constexpr float mezzaCorsia = mezzaPista + larghezzaCanale;
inline constexpr float raggioPalla = 0.56f;

// Places along the lane.
inline constexpr float zInizio = -11;
inline constexpr float zLancio = 3.2f;
inline constexpr float zPrimoBirillo = 12;
/// The wall that the pins' alcove opens in, and the curtain at the back of it.
inline constexpr float zParete = 14.2f;
inline constexpr float zFondo = 16;

/// Standing on its origin.
MeshData ModelloBirillo(float dettaglio = 1);
MeshData ModelloTavole();
/// The throw line, its dots and the aiming arrows, lying on the boards.
MeshData ModelloSegni();
/// Gutters, rails, walls and the striped hood, painted.
MeshData ModelloSala();

}  // namespace Toys::Bowling
