// The wooden pieces. The pegs stand along x, and the middle of a bottom disc is at y = 0.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Hanoi {

using namespace Engine;

inline constexpr int dischiMassimi = 7;
inline constexpr float passoPioli = 2.2f;
inline constexpr float spessoreDisco = 0.5f;
/// The top of the board, and the table that it stands on.
inline constexpr float yPiano = -spessoreDisco / 2;
inline constexpr float yTavolo = -1.1f;
inline constexpr float yCimaPioli = 3.62f;
inline constexpr Vec2 piantaBase{7, 2.8f};

/// Painted, about its own middle; `larghezza` 0 is the widest.
MeshData ModelloDisco(int larghezza);
/// The board, in two rounded steps.
MeshData ModelloBase();
/// Four turned feet under the board's corners.
MeshData ModelloPiedi();
/// A turned peg standing on the board, with a bead at its top.
MeshData ModelloPiolo();
/// The brass collars of the pegs, and on the board's front the way to the starred one.
MeshData ModelloOttoni();

/// A disc lifted off its peg: a tock as it parts from the one below, and the hiss of its hole
/// sliding up the wood.
Clips SuonoSfilato();

}  // namespace Toys::Hanoi
