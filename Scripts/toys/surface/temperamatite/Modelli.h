// The pencil along +z from the sharpener's mouth, with its point towards -z into it, and the
// sharpener standing on the table at y = 0 with its mouth at the origin's height `altezzaAsse`.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Temperamatite {

using namespace Engine;

inline constexpr float altezzaAsse = 0.62f;
inline constexpr float raggioMatita = 0.2f;
/// The sharpener's block, its front face (the mouth) at z = 0.
inline constexpr Vec3 bloccoTemperino{1.25f, 1.0f, 1.05f};
/// Where the blade's slot lets the shavings out, on top.
inline constexpr Vec3 fessura{0.05f, bloccoTemperino.y + 0.02f, -0.42f};
inline constexpr Color vernice = Color::Hex(0xF2B630);

/// The painted hexagonal barrel, from z = 0 to z = 1, its end showing the wood and the lead.
MeshData ModelloManico();
/// The sharpened cone, from the barrel at z = 0 to the graphite point.
MeshData ModelloPunta();
/// An aluminium block with a steel blade screwed across its top and a cone-shaped mouth.
MeshData ModelloTemperino();
/// A curl of pale wood with a band of the barrel's paint along one edge.
MeshData ModelloTruciolo();
/// A round arrow, clockwise as seen from the front, for the hint.
MeshData ModelloFreccia(float raggio);

}  // namespace Toys::Temperamatite
