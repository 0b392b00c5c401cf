// The shapes of the cup game. The table top is at y = 0 and the ball flies in the plane z = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Bicchiere {

using namespace Engine;

inline constexpr float raggioPallina = 0.3f;
/// A party cup, standing on its origin.
inline constexpr float altezzaBicchiere = 1.7f;
inline constexpr float raggioFondo = 0.46f;
inline constexpr float raggioBocca = 0.72f;
/// The plastic's thickness, and how high the inside floor is.
inline constexpr float spessore = 0.035f;
inline constexpr float quotaFondo = 0.07f;

/// The outside of the cup, up to its rolled lip, to be coloured.
MeshData ModelloEsterno();
/// The white inside and the underside.
MeshData ModelloInterno();
/// A table-tennis ball with its faint seam.
MeshData ModelloPallina();
/// A shallow wooden ring that the ball waits on.
MeshData ModelloAnello();
/// Two books lying one on the other, `altezza` high together.
MeshData ModelloLibri(float larghezza, float altezza);
/// A board on two brackets, its top at y = 0 and its back against the wall at z = 0.
MeshData ModelloMensola(float lunghezza, float profondita);
/// The painted wall, facing the room from z = 0, with its skirting board.
MeshData ModelloParete();

}  // namespace Toys::Bicchiere
