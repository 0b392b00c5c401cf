// The shapes and the wheel's sound of the desk. The mouse stands on its base at the origin with
// its buttons towards +z; the monitor's screen faces -z.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Mouse {

using namespace Engine;

inline constexpr Vec3 misureMouse{1.0f, 0.5f, 1.6f};
/// Where the buttons begin along the mouse, and the slot between them for the wheel.
inline constexpr float zBottoni = -0.12f;
inline constexpr float mezzaFessura = 0.06f;
/// The wheel's axle, and its radius.
inline constexpr Vec3 postoRotellina{0, 0.33f, 0.34f};
inline constexpr float raggioRotellina = 0.11f;

inline constexpr Vec2 misureTappetino{3.9f, 3.1f};
inline constexpr Vec2 misureSchermo{3.9f, 2.4f};

enum class Parte { Scocca, Interno, Sinistro, Destro };
MeshData ModelloMouse(Parte parte);
MeshData ModelloRotellina();
MeshData ModelloTappetino();
/// The frame, with the screen's face at the origin.
MeshData ModelloMonitor();
/// The foot and the neck, standing on the origin and reaching up to `altezza`.
MeshData ModelloPiedistallo(float altezza);

/// Loop: the notches of a wheel rolling under a finger.
ClipPtr SuonoRotellina();

}  // namespace Toys::Mouse
