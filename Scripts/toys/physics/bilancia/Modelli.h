// The scale, seen from above: it lies in x and y and its top faces -z, towards the camera. The
// table is at z = 0 and the scale's top at z = -altezzaCorpo.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Bilancia {

using namespace Engine;

inline constexpr Vec2 misureCorpo{5.4f, 8.2f};
inline constexpr float altezzaCorpo = 0.9f;
inline constexpr Vec2 centroPiatto{0, 1.6f};
inline constexpr float raggioPiatto = 2.25f;
inline constexpr Vec2 centroQuadrante{0, -2.3f};
inline constexpr float raggioQuadrante = 1.3f;

/// The enamelled body, with its chrome bezel.
MeshData ModelloCorpo();
/// The steel dish, about its own centre, its underside at z = 0.
MeshData ModelloPiatto();
/// The turning dial about its centre: ticks and the numbers 0 to 7, clockwise from the top.
MeshData ModelloQuadrante();
/// The red pointer fixed over the top of the dial.
MeshData ModelloLancetta();

}  // namespace Toys::Bilancia
