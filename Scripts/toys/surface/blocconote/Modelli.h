// The sketch pad and its pencil. The pad lies on y = 0 with its binding at the far end (+z).
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::BloccoNote {

using namespace Engine;

/// The top sheet, which takes the drawing, and how high it lies.
inline constexpr Vec2 dimensioniFoglio{4.4f, 5.8f};
inline constexpr float yFoglio = 0.2f;
inline constexpr float lunghezzaMatita = 3.4f;

/// The card back and the stack of sheets on it, with the holes of the binding.
MeshData ModelloBlocco();
/// The wire coil through the holes.
MeshData ModelloSpirale();
/// Standing on its point at the origin, along +y. Five sections: the paint, the sharpened wood,
/// the lead, the ferrule and the rubber.
MeshData ModelloMatita();

}  // namespace Toys::BloccoNote
