// The shapes on the desk, whose top is at y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::BruciaLettera {

using namespace Engine;

inline constexpr Vec2 dimensioniFoglio{5, 7};
inline constexpr Vec3 dimensioniScatola{1.5f, 0.4f, 1.05f};

/// Once folded in three, and not quite flat again.
MeshData ModelloFoglio();
/// Its head is at the origin, and the stick runs along +x.
MeshData ModelloFiammifero(Color capocchia);
/// Standing on its origin, with the drawer half open towards +x. Painted.
MeshData ModelloScatola();
/// The envelope that the letter came in, with its wax seal. Painted.
MeshData ModelloBusta();

inline constexpr Color zolfo = Color::Hex(0xD9503F);

}  // namespace Toys::BruciaLettera
