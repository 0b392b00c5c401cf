// The shapes of the Christmas tree. The tree stands on its tiers, each with its middle at the origin.
#pragma once

#include <vector>

#include "Engine/render/MeshData.h"

namespace Toys::Albero {

using namespace Engine;

inline constexpr float raggioPalla = 0.17f;

/// One ring of needle branches, drooping from its top, `raggio` wide at its hem.
MeshData ModelloPalco(float raggio, float altezza, int seme);
/// The same ring in a quarter of the steps, for its shadow, which is soft.
MeshData ModelloOmbraPalco(float raggio, float altezza, int seme);
/// A string of little bulbs round a ring of that size.
MeshData ModelloLuci(float raggio, float altezza, int seme);
MeshData ModelloStella();
MeshData ModelloTronco();
/// A glass bauble and its metal cap, apart, so that each takes its own material.
MeshData ModelloPalla();
MeshData ModelloCappuccio();
/// The pieces of a broken bauble, each moved so that its middle is at its origin.
std::vector<std::pair<MeshData, Vec3>> ModelliSchegge(int seme);

}  // namespace Toys::Albero
