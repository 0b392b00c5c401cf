// The art of the soap, its knife and its rack. A cube of soap is one unit across.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/MeshData.h"

namespace Toys::Sapone {

using namespace Engine;

/// From the knife's origin, where the finger holds it, to its tip along -x.
inline constexpr float lunghezzaLama = 6.6f;
inline constexpr float larghezzaLama = 1.4f;
inline constexpr Vec3 misureGriglia{8.6f, 0.7f, 11.4f};

/// A cube that is rounded off where the positive sides of its first `assi` axes meet: 2 is an edge
/// of the bar and 3 a corner.
MeshData ModelloQuadrotto(int assi);
/// The turn that points the rounding of such a piece to `lato`, which is -1, 0 or 1 on each axis.
Quat RotazioneVerso(Vec3 lato);

/// Lying flat, with the cutting edge towards -z: the blade with bolster and rivets, and the handle.
MeshData ModelloLama();
MeshData ModelloManico();
/// A slatted rack, standing on its origin.
MeshData ModelloGriglia();
/// A heap of lather, standing on its origin.
MeshData ModelloSchiuma();

/// One cube cracking off; short and light, since a whole row sounds at once.
Clips SuoniTaglio();

}  // namespace Toys::Sapone
