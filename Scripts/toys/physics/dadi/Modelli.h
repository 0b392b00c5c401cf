// The shapes of the dice game. The tray's felt is at y = 0, its long side along z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Dadi {

using namespace Engine;

inline constexpr float latoDado = 0.95f;
/// The felt inside the tray, and the height of its walls above it.
inline constexpr Vec2 interno{4.4f, 6};
inline constexpr float altezzaBordo = 0.9f;
inline constexpr float spessoreBordo = 0.45f;

/// A die with rounded edges; its pips are cut by its shader.
MeshData ModelloDado();
/// The tray's wooden frame and base.
MeshData ModelloVassoio();
/// The felt that lines it.
MeshData ModelloFeltro();

}  // namespace Toys::Dadi
