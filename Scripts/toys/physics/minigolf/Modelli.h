// The shapes of the green. It lies at y = 0, long along +z, with the tee near its near end.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Minigolf {

using namespace Engine;

inline constexpr float raggioPallina = 0.13f;
inline constexpr float raggioBuca = 0.3f;
/// From the middle of the green to the inner faces of its borders.
inline constexpr float mezzaLarghezza = 2.2f;
inline constexpr float mezzaLunghezza = 4.6f;
inline constexpr float spessoreBordo = 0.28f;
inline constexpr float altezzaBordo = 0.26f;
inline constexpr Vec3 postoTee{0, raggioPallina, -3.1f};

MeshData ModelloPrato();
/// The longer grass round the green, out to every edge of a wide window.
MeshData ModelloErbaAlta();
MeshData ModelloBordi();
MeshData ModelloTappetino();
/// The cup, as seen in the green from the tee.
MeshData ModelloBuca();
/// The pole standing in the cup and its pennant.
MeshData ModelloBandiera();
/// A wedge lying on the green, widening along +z from the ball.
MeshData ModelloFreccia();
/// Dots along +z from the ball.
MeshData ModelloTraiettoria();

}  // namespace Toys::Minigolf
