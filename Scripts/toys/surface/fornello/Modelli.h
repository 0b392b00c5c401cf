// The stove top, which stands on the worktop at y = 0 with its middle at the origin, and the
// sponge.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Fornello {

using namespace Engine;

/// The steel plate, across (x) and from front to back (z), and the height of its top.
inline constexpr Vec2 dimensioniPiano{6.2f, 7};
inline constexpr float yPiano = 0.14f;
/// A burner's middle on the plate, and the radius of its crown.
struct Fuoco {
    Vec2 centro;
    float raggio;
};
inline constexpr Fuoco fuochi[]{{{-1.52f, 1.95f}, 0.5f},
                                {{1.52f, 1.95f}, 0.66f},
                                {{-1.52f, -1.0f}, 0.66f},
                                {{1.52f, -1.0f}, 0.5f}};
/// The knobs stand in a row along the front.
inline constexpr float zManopole = -2.95f;
inline constexpr float passoManopole = 1.4f;
/// Their chrome skirt.
inline constexpr float raggioManopola = 0.4f;
/// The top of the grates, over which the sponge rides.
inline constexpr float altezzaGriglie = yPiano + 0.44f;
inline constexpr Vec3 dimensioniSpugna{1.5f, 0.62f, 1.0f};

/// The plate, its dark seal against the worktop, and the spill rings round the burners.
MeshData ModelloPiano();
/// Brass crowns with their flame ports, and the enamelled caps on them.
MeshData ModelloBruciatori();
/// Cast iron, one for each burner.
MeshData ModelloGriglia();
/// Its skirt of chrome and its finned grip, which points to `angolo` degrees.
MeshData ModelloManopola(float angolo);
/// Yellow foam on a green scouring pad, standing on its origin.
MeshData ModelloSpugna();
/// A folded tea towel lying on the worktop, its stripes across. Painted.
MeshData ModelloStrofinaccio();
/// A bottle of washing-up liquid with its cap, standing on its origin. Painted.
MeshData ModelloDetersivo();

}  // namespace Toys::Fornello
