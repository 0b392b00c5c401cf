// The pen, lying along z with its point towards -z and its button towards +z; its axis is the line
// x = y = 0.
#pragma once

#include "Art/Shapes.h"

namespace Toys::PennaClick {

using namespace Engine;

inline constexpr float raggioPenna = 0.3f;
/// Where the barrel ends at the point and at the button.
inline constexpr float zPunta = -3.3f, zCima = 2.6f;

/// The barrel and its cap at the button's end, as one coloured shell.
MeshData ModelloFusto();
/// The rubber grip, ringed.
MeshData ModelloImpugnatura();
/// The metal cone at the point, and the clip along the top.
MeshData ModelloPuntale();
MeshData ModelloClip();
/// The button, which stands out of the cap from z = `zCima`.
MeshData ModelloPulsante();
/// The refill's brass point, its ball at the origin.
MeshData ModelloRefill();
/// A ruled sheet, level, facing up.
MeshData ModelloFoglio(Vec2 misura);

}  // namespace Toys::PennaClick
