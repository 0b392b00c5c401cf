// The popcorn's art. The cob stands upright about the y axis, facing the camera along +z; its
// kernels sit in straight rows over the half that faces the camera.
#pragma once

#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"

namespace Toys::Popcorn {

using namespace Engine;

/// Where the rows of kernels begin and end, and the radius of the kernels' faces there.
inline constexpr float yPiede = -2.15f, yCima = 2.45f;
inline constexpr float raggioPiede = 0.74f, raggioCima = 0.42f;
/// The rows round the visible half; each is `spessoreChicco` from kernel to kernel.
inline constexpr int file = 11;
inline constexpr float spessoreChicco = 0.27f;
/// From the camera's side round to either silhouette, in degrees.
inline constexpr float angoloFile = 84;
/// Where the stalk meets the cob: the husk grows from here and shrinks back into it.
inline constexpr float yGambo = -2.55f;

/// The face radius of the kernels at a height: full over the lower half, rounding off to the tip.
float RaggioChicchi(float y);
/// Round the face radius, from one row to the next.
float LarghezzaFila(float raggio);

/// The pale core that shows between the kernels and at the tip.
MeshData ModelloTutolo();
MeshData ModelloGambo();
/// A plump kernel whose face looks along -z, for a forward axis that points into the cob.
MeshPtr ModelloChicco();
/// The husk leaves, from the stalk up: they wrap the cob before it is peeled.
MeshData ModelloFoglie();
MaterialPtr Buccia();

}  // namespace Toys::Popcorn
