// The customer and the scissors. The fringe's strands hang along -y in the plane z = 0, the face
// looks along -z behind them, and the scissors lie along +x in front of them, their pivot on their
// own origin.
#pragma once

#include "Art/Shapes.h"

namespace Toys::Forbici {

using namespace Engine;

inline constexpr Color castano = Color::Hex(0x8A5233);
inline constexpr Color castanoChiaro = Color::Hex(0xC4874F);
inline constexpr Color pelle = Color::Hex(0xF6C9A6);

/// The head's half sizes, about its middle; the hair and the neck are drawn round it.
inline constexpr Vec3 raggiTesta{4.1f, 4.6f, 3.3f};

/// How a lock of the fringe is cut into bones: each `osso` long, from `raggio` at the root to
/// its tip, and as thick as a fifth of its width.
struct Ciuffo {
    int ossa = 8;
    float osso = 0.8f;
    float raggio = 0.6f;
    float punta = 0.26f;
    /// Of the tube round each bone; 0.5 for a lock of the fringe, less for a thin one.
    float dettaglio = 0.5f;

    float RaggioA(float t) const;
};

/// Bone `indice` of a lock, from its origin down to -`osso`, bent back by `curva` (1 over the
/// radius) as a lock combed forwards over the crown is, and reaching on up over it by `oltre`. The
/// last ends in a few soft points.
MeshData Osso(const Ciuffo& ciuffo, int indice, float curva = 0, float oltre = 0);
/// Bone `indice` of a lock that has been cut loose: three thinner locks side by side, that part
/// towards the tip as loose hair does.
MeshData OssoSciolto(const Ciuffo& ciuffo, int indice);
/// The blunt, freshly cut end that a cut at bone `indice`'s foot leaves, at the origin.
MeshData Punta(const Ciuffo& ciuffo, int indice);
/// A clipping of two hairs, about 0.5 long.
MeshData Ritaglio();

/// The crown and the bob round the face, about the head's middle.
MeshData Chioma();
/// The face, the ears and the neck, about the head's middle.
MeshData Viso();
MeshData Occhio();
/// The brows, the smile and the nostrils, about the head's middle.
MeshData Tratti();
/// The salon's cape over the shoulders, from the foot of the neck at the origin, with its paper
/// collar as a second section.
MeshData Mantellina();

/// One half of the pair: a blade along +x and the handle of the other side. `lato` 1 makes the
/// upper blade, with its handle below, and -1 the lower one, with the rest for the little finger.
/// Steel and plastic, as two sections.
MeshData MetaForbice(float lato);
MeshData Perno();

}  // namespace Toys::Forbici
