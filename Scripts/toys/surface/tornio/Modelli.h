// The art of the wheel and its clay. The wheel head's top is at y = 0, and the clay stands on its
// axis, reaching below the head so that it can be lowered into it.
#pragma once

#include "Engine/render/Mesh.h"

namespace Toys::Tornio {

using namespace Engine;

inline constexpr int anelli = 8;
inline constexpr float fondoArgilla = -2.6f;
inline constexpr float cimaArgilla = 3.4f;
inline constexpr float raggioTesta = 2.1f;

/// The height of ring `anello`'s middle in the clay's own space.
float AltezzaAnello(int anello);
/// The clay, with a pinch and a bulge shape for each ring, in that order.
MeshPtr ModelloArgilla();
/// The wheel head, the splash pan around it and the frame below.
MeshData ModelloTesta();
MeshData ModelloBacinella();

}  // namespace Toys::Tornio
