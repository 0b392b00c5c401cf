// The garden's plants, furniture and sounds. Each mesh is painted, and stands on y = 0.
#pragma once

#include "Art/Shapes.h"
#include "Art/sounds/Sounds.h"

namespace Toys::Giardino::Modelli {

using namespace Engine;

inline constexpr float altezzaFilo = 0.72f;
/// From the ground to the soil in the bed.
inline constexpr float altezzaTerra = 0.34f;
inline constexpr float spessoreSponda = 0.3f;

/// One upright blade among a few lower ones, with its light painted on.
MeshData Ciuffo();
MeshData OmbraDelCiuffo();
/// A small pointed leaf of length 1, for particles.
MeshData Foglia();

/// The soil of a bed of that size, in gentle furrows, and the pebbles in it.
MeshData Terra(Vec2 aiuola);
MeshData Sassolini(Vec2 aiuola);
/// A plank along z, and the post that joins two at a corner.
MeshData Sponda(float lunghezza);
MeshData Paletto();

MeshData Staccionata(int assi);
MeshData Cespuglio(int seme);
MeshData Annaffiatoio();
MeshData VasoDiTulipani();
MeshData Coccinella();

/// Loops: leaves brushing past each other, and the same with buds opening among them.
ClipPtr FruscioErba();
ClipPtr FruscioFiori();

}  // namespace Toys::Giardino::Modelli
