// The hair and the scissors. The strands hang along -y in the plane z = 0, and the scissors lie
// along +x in front of them, their pivot on their own origin.
#pragma once

#include "Art/Shapes.h"

namespace Toys::Forbici {

using namespace Engine;

inline constexpr Color castano = Color::Hex(0x9A5B34);
inline constexpr Color castanoChiaro = Color::Hex(0xC98A55);

/// A length of a lock, from its origin down to -`lunghezza`, thinning from `raggio` to `punta`.
MeshData Ciocca(float lunghezza, float raggio, float punta);
/// The fresh, lighter end that a cut leaves, at the origin.
MeshData Punta(float raggio);
/// The hair over the top of the head, `larghezza` wide, centred on the origin.
MeshData Chioma(float larghezza);
/// The face behind the fringe, looking along -z, `larghezza` wide, centred on the origin.
MeshData Viso(float larghezza);
/// The neck and the salon's cape below the face, which hangs from the origin.
MeshData Mantellina(float larghezza);

/// One half of the pair: a blade along +x and the handle of the other side. `lato` 1 makes the
/// upper blade, with its handle below, and -1 the lower one. Steel and plastic, as two sections.
MeshData MetaForbice(float lato);
MeshData Perno();

}  // namespace Toys::Forbici
