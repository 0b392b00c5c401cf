// The shapes of the pitch, in metres. The goal line runs along x at z = 0, the goal stands on it
// and opens towards -z, where the penalty spot is.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Rigori {

using namespace Engine;

inline constexpr float mezzaPorta = 3.66f;
inline constexpr float altezzaPorta = 2.44f;
inline constexpr float raggioPalo = 0.06f;
/// How far back the net reaches at the ground, and at the height of the crossbar.
inline constexpr float profonditaRete = 2;
inline constexpr float profonditaTetto = 0.9f;
inline constexpr float raggioPalla = 0.11f;
inline constexpr float zDischetto = -11;
/// The boards behind the goal.
inline constexpr float zCartelloni = 4.5f;

/// The height of the net's roof or back above the ground at a distance `z` behind the goal line.
float AltezzaRete(float z);

MeshData ModelloPrato();
/// The goal line, the two boxes and the spot, lying on the grass.
MeshData ModelloLinee();
/// Posts, crossbar and the frame that holds the net, standing on the goal line.
MeshData ModelloPorta();
/// The roof, back and sides of the net, with uv in metres along the cords.
MeshData ModelloRete();
/// A football of the classic pattern, which its shader paints.
MeshData ModelloPallone();
inline constexpr int numeroGradini = 34;
inline constexpr float alzataGradino = 0.55f;

/// The boards behind the goal.
MeshData ModelloStadio();
/// The stand behind them, its seats for its shader to draw.
MeshData ModelloTribuna();
/// Unlit: from haze at the horizon to blue overhead.
MeshData ModelloCielo();

}  // namespace Toys::Rigori
