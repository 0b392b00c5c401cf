// The shapes of the lake, in metres. The water lies at y = 0, the jetty runs out along +z to the
// stone's spot at the origin, and the far shore stands across the lake.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Skimming {

using namespace Engine;

/// Where the stone waits to be thrown, resting on the end of the jetty.
inline constexpr float altezzaSasso = 0.11f;
inline constexpr float raggioSasso = 0.16f;
inline constexpr float zRiva = 60;

/// The height of the far shore's hills at `x`; the lake's shader draws their reflection from it.
float AltezzaRiva(float x);

/// A flat, slightly uneven pebble, lying level.
MeshData ModelloSasso();
/// A round float with a short mast, striped red and white, its waterline at y = 0.
MeshData ModelloBoa();
/// Planks on posts, from behind the thrower to the stone's spot.
MeshData ModelloPontile();
/// The hills across the lake, near and far, standing on the water.
MeshData ModelloRiva();

}  // namespace Toys::Skimming
