// The shapes of the gallery. The shelves stand in x and y with their front towards -z, where the
// camera is; the bottom shelf's top is at y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Vetri {

using namespace Engine;

inline constexpr float mezzaLarghezzaScaffale = 4.5f;
inline constexpr float spessoreAsse = 0.3f;
inline constexpr float profonditaScaffale = 2.2f;
/// The tops of the two shelves, and the underside of the board above them.
inline constexpr float quotaRipianoAlto = 4.2f;
inline constexpr float quotaCielo = 8.1f;
inline constexpr float quotaPavimento = -1.3f;
inline constexpr float raggioPalla = 0.32f;

/// Standing on their origins, with walls thin enough to see through.
MeshData ModelloCalice();
MeshData ModelloBottiglia();
/// What stops a ball: the same outlines as solids.
MeshData SagomaCalice();
MeshData SagomaBottiglia();

/// The case with its two shelves, on its plinth.
MeshData ModelloScaffale();
/// The dark lining of the case's back, against which glass shines.
MeshData ModelloFodera();
/// The wall behind, and the boards of the stage.
MeshData ModelloParete();
MeshData ModelloPalco();
/// The curtain that drops over everything, its hem at y = 0 of its own.
MeshData ModelloSipario(float larghezza, float altezza);
/// The drapes gathered at each side, and the pelmet across the top.
MeshData ModelloQuinte();

}  // namespace Toys::Vetri
