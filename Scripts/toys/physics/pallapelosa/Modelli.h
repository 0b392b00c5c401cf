// The puffer ball and its stand. The ball's middle is at its origin; the stand stands on y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::PallaPelosa {

using namespace Engine;

inline constexpr float raggioNucleo = 0.55f;
/// From the middle to a spike's tip.
inline constexpr float raggioPunte = 1.08f;

/// A round core bristling with soft spikes, in `colore` that pales towards their tips.
MeshData ModelloPalla(Color colore);
/// A wooden post on a round foot, with an arm out to `braccio` at `altezza`.
MeshData ModelloSostegno(float altezza, float braccio);

}  // namespace Toys::PallaPelosa
