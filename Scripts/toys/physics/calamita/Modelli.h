// The shapes of the tray and the magnet. The tray lies in x and y, faces -z, and the camera looks
// at it along +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Calamita {

using namespace Engine;

/// From the middle to the inner side of the frame.
inline constexpr Vec2 mezzoVassoio{3.5f, 5.3f};
inline constexpr float larghezzaCornice = 0.5f;
/// The floor of the tray, just behind the filings, whose middles lie at z = 0.
inline constexpr float zFondo = 0.05f;
/// How far the frame stands out of the floor, towards the camera.
inline constexpr float altezzaCornice = 0.55f;
/// The magnet hovers this far over the filings.
inline constexpr float zCalamita = -0.85f;

inline constexpr float raggioGranello = 0.032f;
inline constexpr float lunghezzaGranello = 0.22f;

// The horseshoe, with its poles' ends at the origin and its arch up the y axis.
inline constexpr float raggioArcoFuori = 1.3f;
inline constexpr float raggioArcoDentro = 0.62f;
inline constexpr float lunghezzaPoli = 0.42f;
inline constexpr float lunghezzaBracci = 1.0f;
inline constexpr float spessoreCalamita = 0.55f;

/// The painted iron of the arch and the arms.
MeshData ModelloFerroDiCavallo();
/// The two bright pole pieces.
MeshData ModelloPoli();
/// The floor of the tray, with its frame around it.
MeshData ModelloFondo();
MeshData ModelloCornice();
/// Along y, so that its up axis is the way it points.
MeshData ModelloGranello();

}  // namespace Toys::Calamita
