// The shapes of the telephone. It stands on y = 0 with its dial towards -z.
#pragma once

#include <array>

#include "Engine/render/MeshData.h"

namespace Toys::Telefono {

using namespace Engine;

/// Where the holes of the digits 1, 2 ... 9, 0 rest, clockwise from the bottom of the dial.
inline constexpr std::array<float, 10> angoliFori = {258, 233, 208, 183, 158, 133, 108, 83, 58, 33};
inline constexpr float raggioDial = 0.8f;
inline constexpr float raggioCerchioFori = 0.56f;
inline constexpr float raggioForo = 0.1f;
/// The middle of the sloping front that carries the dial, and its outward normal.
inline constexpr Vec3 centroDial{0, 1.06f, -1.21f};
inline const Vec3 normaleDial = Normalized(Vec3(0, 1.5f, -1.4f));
/// The handset's middle as it lies on the cradle.
inline constexpr Vec3 postoCornetta{0, 2.26f, 0.42f};
/// The top of the body, where the cradle's forks stand, and how far out they stand.
inline constexpr float quotaPiano = 1.78f;
inline constexpr float xForcella = 0.62f;

/// A point of the dial's face, `gradi` clockwise from its bottom as the player sees it, with x to
/// the player's right and y up.
Vec2 SulDial(float gradi, float raggio);

/// The body without its cradle, whose hull stops what falls on it.
MeshData ModelloGuscio();
MeshData ModelloCorpo();
/// In the dial's frame, which faces the player along -z from the plane where fingers touch it: the
/// plate with the digits, behind the wheel.
MeshData ModelloPiatto();
/// The finger wheel with its holes, in the frame of the disc that turns, facing the player along
/// +z.
MeshData ModelloRuota();
/// The stop for the finger, in the dial's frame.
MeshData ModelloFermo();
/// Lying along x, its cups downwards.
MeshData ModelloCornetta();
/// A coiled cord through the points.
MeshData ModelloCavo(const std::vector<Vec3>& percorso);

}  // namespace Toys::Telefono
