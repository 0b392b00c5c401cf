// The bathtub and what is in it. The tub runs along z, its far end at +z, its rim at y = 0 and the
// water at `livelloAcqua`.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Vasca {

using namespace Engine;

inline constexpr Vec2 misureVasca{6.2f, 9.8f};
inline constexpr float altezzaVasca = 1.8f;
inline constexpr float livelloAcqua = -0.38f;
/// The basin inside the rim, by its size and its centre along z; the near rim is the widest.
inline constexpr Vec2 misureInterno{5, 7.9f};
inline constexpr float zInterno = 0.4f;
/// Where the soap lies on the near rim, its underside on the rim.
inline constexpr Vec3 postoSaponetta{1.1f, 0, -4.3f};
inline constexpr Vec3 misureSaponetta{1.55f, 0.5f, 0.9f};

MeshData ModelloVasca();
MeshData ModelloAcqua();
/// Floating on its origin and facing +z.
MeshData ModelloPaperella();
/// About its own centre.
MeshData ModelloSaponetta();
/// The spout and its two taps, on the far rim.
MeshData ModelloRubinetto();
/// Faint rings on the water about a floating thing, lying at the water's level.
MeshData ModelloIncrespature(float raggio);
/// Tufts of foam floating along the sides.
MeshData ModelloSchiuma();

}  // namespace Toys::Vasca
