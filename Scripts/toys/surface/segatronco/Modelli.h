// The log, the saw and the sawbuck. The log lies along x with its axis at y = altezzaTronco, and
// the saw cuts across it, to and fro along z.
#pragma once

#include "Art/Shapes.h"
#include "Engine/audio/Clip.h"

namespace Toys::SegaTronco {

using namespace Engine;

inline constexpr float raggioTronco = 0.6f;
inline constexpr float altezzaTronco = 1.5f;
/// Half the blade's length, from the middle of its teeth.
inline constexpr float mezzaLama = 1.95f;

/// A slice centred on the log's axis, `larghezza` long: the end grain and the bark, as two
/// sections.
MeshData ModelloTrancio(float larghezza);
/// A hand saw, with the middle of its teeth on the origin and its handle towards -z: the blade,
/// the wooden handle and its brass screws, as three sections.
MeshData ModelloSega();
/// Two crossed trestles joined low down, their cradles at x = each of `posti`.
MeshData ModelloCavalletto(std::span<const float> posti);

/// Loop: the teeth rasping through the wood.
ClipPtr SuonoSega();

}  // namespace Toys::SegaTronco
