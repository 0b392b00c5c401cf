// The fence and its landscape. The ground is at y = 0, the fence stands along x at z = 0, and the
// camera looks along +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Staccionata {

using namespace Engine;

/// The boards of a fence, side by side, from the ground to their shoulders.
inline constexpr int numeroAssi = 11;
inline constexpr float larghezzaAsse = 0.62f;
inline constexpr Vec2 dimensioniStaccionata{numeroAssi * larghezzaAsse, 2.5f};
/// The paint surface covers only what can be seen of the boards, which is all that must be
/// painted: from the top of the grass at their feet to their shoulders. The feet below and the
/// rounded tops above take the paint of the nearest row.
inline constexpr float yVernice = 0.32f;
inline constexpr Vec2 dimensioniVernice{dimensioniStaccionata.x,
                                        dimensioniStaccionata.y - yVernice};
/// The landscape's pattern repeats after this distance along x, so that a layer can jump back.
inline constexpr float periodoPaesaggio = 12;

/// Boards edge to edge on two rails, their middle at x = 0 and their feet at y = 0.
MeshData ModelloStaccionata();
/// A paintbrush whose bristles' tip is at the origin. Its handle rises along +y and leans back
/// along -z, so that it trails behind a stroke that goes along +z.
MeshData ModelloPennello();
/// Tufts and flowers in a strip along x, in front of the fence. Painted.
MeshData ModelloErba();
/// Rolling hills with round trees, far behind. Painted.
MeshData ModelloColline();
/// The blue hills on the horizon, which are too far away to move. Painted.
MeshData ModelloMonti();
/// Puffs of cloud high above the hills. Painted.
MeshData ModelloNuvole();
/// An open tin of the paint, standing on its origin, with the metal in the second section.
MeshData ModelloBarattolo(Color vernice);

}  // namespace Toys::Staccionata
