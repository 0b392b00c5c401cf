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
/// The papered wall, facing the room from z = 0: fine stripes, lighter towards the ceiling.
MeshData ModelloParete();
/// The panelling along the bottom of the wall, `altezza` high, with its rail and skirting board.
MeshData ModelloPannelli(float altezza);
/// A window in the wall, its sill at y = 0: the frame and its bars, to be painted.
MeshData ModelloFinestra(Vec2 luce);
/// What shows through it: the evening sky, soft clouds and a far hill.
MeshData ModelloCielo(Vec2 luce);
/// A curtain drawn to one side of it, hanging from `altezza`.
MeshData ModelloTenda(float altezza);
/// A leafy plant in a round pot, standing on its origin.
MeshData ModelloVaso();
MeshData ModelloFoglie();

}  // namespace Toys::Bicchiere
