// The pan, which stands on the hob at y = 0 with its middle at the origin and its handle towards
// -z, the butter and the egg.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Padella {

using namespace Engine;

/// The flat of the floor, inside the curve up into the wall, and the height of its top.
inline constexpr float raggioFondo = 2.55f;
inline constexpr float yFondo = 0.16f;
/// The rim, and how far the handle reaches.
inline constexpr float raggioBordo = 3.0f;
inline constexpr float altezzaBordo = 0.62f;
inline constexpr float zFineManico = -6.3f;
inline constexpr Vec3 dimensioniPanetto{1.25f, 0.62f, 0.85f};

/// The cast iron, and the floor apart, which shows the butter.
MeshData ModelloPadella();
MeshData ModelloFondo();
/// Walnut, over the end of the iron handle.
MeshData ModelloImpugnatura();
/// The glowing ring of the hob under the pan. Painted.
MeshData ModelloPiastra();
/// A block of butter standing on its origin, its top a little softened, and its foil under it.
MeshData ModelloPanetto();
/// The egg in its shell, with its middle at the origin; `parte` is 0 for the whole of it, 1 for
/// the upper half and −1 for the lower one, each with a jagged edge.
MeshData ModelloGuscio(int parte);
/// The white, lying on its origin, and the yolk on it.
MeshData ModelloAlbume();
MeshData ModelloTuorlo();

}  // namespace Toys::Padella
