#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::SassiZen {

using namespace Engine;

/// The outline of one river stone: its half sizes and how it is worn.
struct FormaSasso {
    Vec3 raggi;
    /// Above 1 the faces are flatter and the rim rounder.
    float piattezza = 1.4f;
    /// How much thicker one end is than the other.
    float cuneo = 0.1f;
    float seme = 0;
};

inline constexpr FormaSasso formeSassi[] = {
    {{0.78f, 0.26f, 0.56f}, 1.7f, 0.1f, 1},
    {{0.55f, 0.3f, 0.48f}, 1.45f, 0.06f, 2},
    {{0.86f, 0.22f, 0.42f}, 1.6f, 0.12f, 3},
    {{0.44f, 0.28f, 0.4f}, 1.4f, 0.08f, 4},
};

MeshData ModelloSasso(const FormaSasso& forma, int dettaglio);
/// The same stone, fewer points: for its collider.
std::vector<Vec3> PuntiSasso(const FormaSasso& forma);
/// A low round wooden board with a bevelled rim.
MeshData ModelloTavola();
/// The misty hills behind, `lato` high and three times as wide.
MeshData ModelloSfondo(float lato);
/// A wide bed of raked sand.
MeshData ModelloSabbia();

}  // namespace Toys::SassiZen
