// The chime's shapes and voices. Canes stand along +y from their foot at the origin.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Bambu {

using namespace Engine;

inline constexpr float raggioCanna = 0.22f;
inline constexpr float raggioTraversa = 0.17f;

/// A cane closed by a node at its foot and open at its top.
MeshData ModelloCanna(float lunghezza, int seme);
/// The pole that the canes hang from, lying along x and centred on the origin.
MeshData ModelloTraversa(float lunghezza);
/// Twine wound round the pole, which lies along x.
MeshData ModelloLegatura();
/// A twine cord between two points.
MeshData ModelloCordino(const std::vector<Vec3>& percorso);

/// A hollow cane knocking on another, ringing at the MIDI `nota`.
Clips SuonoCanna(int nota);

}  // namespace Toys::Bambu
