// The maze's plan and its wooden pieces. The board stands upright in x and y, facing -z, with its
// face at z = 0; the walls and the ball stand out from it towards the camera.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Labirinto {

using namespace Engine;

/// Cells across and up the whole maze; the lower half has the first `righeMeta` rows.
inline constexpr int colonne = 7;
inline constexpr int righe = 10;
inline constexpr int righeMeta = righe / 2;
inline constexpr float cella = 1;
inline constexpr Vec2 mezzaTavola{colonne * cella / 2, righe* cella / 2};
inline constexpr float spessoreMuro = 0.16f;
inline constexpr float altezzaMuro = 0.55f;
inline constexpr float raggioPallina = 0.33f;
/// The columns where the seam between the halves is open. Each half links all of its own cells,
/// so that any upper half joins any lower one.
inline constexpr int aperture[] = {1, 5};
inline constexpr Int2 cellaPartenza{0, 0};
inline constexpr Int2 cellaArrivo{colonne - 1, righe - 1};

/// A wall's middle line, from end to end.
struct Muro {
    Vec2 da, a;
};

Vec2 CentroCella(Int2 cella);
/// A maze through every cell of one half, and no loop, drawn from `seme`: the walls left between
/// its cells, joined into long runs.
std::vector<Muro> MuriMeta(bool sopra, int seme);
/// The seam between the halves, with its openings.
std::vector<Muro> MuriGiunta();

/// The walls, rounded, standing on the board.
MeshData ModelloMuri(const std::vector<Muro>& muri);
/// The board with the frame round it.
MeshData ModelloTavola();
MeshData ModelloCornice();
/// The hole of the goal, dark inside a brass ring.
MeshData ModelloBuca();
MeshData ModelloAnello();

}  // namespace Toys::Labirinto
