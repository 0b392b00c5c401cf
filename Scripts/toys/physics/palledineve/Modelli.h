// The shapes of the snow globe, all painted. The glass is centred on the origin and seen along +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::PalleDiNeve {

using namespace Engine;

inline constexpr float raggioGlobo = 3;
/// The level of the snow where it meets the glass.
inline constexpr float yNeve = -1.85f;
inline constexpr float yTavolo = -3.85f;
/// From the snowman's feet to its neck.
inline constexpr float altezzaCollo = 1.9f;

MeshData ModelloBase();
/// The base's rings and stars.
MeshData ModelloOttoni();
/// The height of the snow's surface at a point (x, z) inside the glass.
float AltezzaNeve(Vec2 punto);
/// The snow on the ground, level in front and banked up behind, with its fir trees.
MeshData ModelloPaesaggio();
/// Standing on its origin, with arms, buttons and scarf.
MeshData ModelloCorpo();
/// With its origin at the neck, and its face and hat.
MeshData ModelloTesta();
/// Of radius 1.
MeshData ModelloPalla();
/// 1 across, flat in x and y.
MeshData ModelloFiocco();

}  // namespace Toys::PalleDiNeve
