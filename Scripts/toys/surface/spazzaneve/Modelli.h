// The snow blower, standing on the ground at y = 0 with its scoop towards +z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::SpazzaNeve {

using namespace Engine;

/// Where its chute throws the snow, and where the scoop's middle meets the ground.
inline constexpr Vec3 boccaScarico{-0.62f, 2.3f, 0.62f};
inline constexpr Vec3 centroCoclea{0, 0, 1.05f};
inline constexpr float larghezzaCoclea = 1.9f;

/// Painted: red housing and engine, black tyres and grips, steel handlebars.
MeshData ModelloSpazzaneve();

/// A young fir a unit tall, standing on its origin, with snow lying on its boughs. `seme` picks
/// the way its boughs are turned.
MeshData ModelloAbete(int seme);

}  // namespace Toys::SpazzaNeve
