// The coins and the pitch they are played on.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Monete {

using namespace Engine;

inline constexpr float raggioMoneta = 0.6f;
inline constexpr float spessoreMoneta = 0.13f;

/// A coin facing -z, centred on its origin: a milled rim (drawn by its shader), a raised ring
/// round each face, a ring of beads and its value standing proud in the middle.
MeshData ModelloMoneta(const char* valore);

/// A tray of `dentro` inside, facing -z, with its floor at z = 0 and a rounded wooden rim standing
/// `altezza` towards -z round it.
MeshData ModelloCornice(Vec2 dentro, float larghezza, float altezza);

}  // namespace Toys::Monete
