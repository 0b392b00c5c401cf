// The art of the chopper and its vegetables. The machine stands on its origin, a little over six
// units high, with its chute to the right of its axis.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Tritaverdure {

using namespace Engine;

inline constexpr float raggioCiotola = 1.55f;
inline constexpr float altezzaBase = 1.25f;
inline constexpr float altezzaCiotola = 3.1f;
/// The top of the blade, where the vegetable is cut.
inline constexpr float altezzaLama = 2.95f;
inline constexpr float xScivolo = 0.6f;
inline constexpr float raggioScivolo = 0.55f;
inline constexpr float cimaScivolo = 5.2f;
/// From a vegetable's origin to the end that meets the blade, and to its top, stalk aside.
inline constexpr float puntaVerdura = -1.25f;
inline constexpr float cimaVerdura = 1.6f;

/// The motor housing, with its feet and the spindle.
MeshData ModelloBase();
/// The clear parts: the bowl with its handle, and the lid with its chute.
MeshData ModelloCiotola();
MeshData ModelloCoperchio();
/// Flat in x and y, to be turned about its own z: the disc with its raised knife and hub.
MeshData ModelloLama();
/// Along +y about the origin, with the skin painted; the flesh is in the slices.
MeshData ModelloCarota();
MeshData ModelloZucchina();
/// Rounds one unit across, thin along y: skin, flesh and core.
MeshData ModelloFettaCarota();
MeshData ModelloFettaZucchina();

}  // namespace Toys::Tritaverdure
