// The pig, its eyes and the coins. The pig stands on its origin, its snout towards +x and its slot
// along its spine.
#pragma once

#include "Art/sounds/Sounds.h"
#include "Engine/render/MeshData.h"

namespace Toys::Salvadanaio {

using namespace Engine;

inline constexpr float altezzaMaiale = 2.3f;
/// The slot's middle, on top of the back, and its length along the spine.
inline constexpr Vec3 postoFessura{-0.1f, altezzaMaiale, 0};
inline constexpr float lunghezzaFessura = 0.8f;
/// Where the eyes sit, mirrored across z = 0.
inline constexpr Vec3 postoOcchio{1.06f, 1.86f, 0.45f};
inline constexpr float spessoreMoneta = 0.075f;

/// Glazed pink, with the slot's dark lining and the nostrils.
MeshData ModelloMaiale();
/// Two glossy black beads, and two lids drawn shut as curved strokes.
MeshData ModelloOcchiAperti();
MeshData ModelloOcchiChiusi();

struct Conio {
    float raggio;
    const char* valore;
    /// The ring's metal and the middle's; two of the kinds are of two metals.
    bool anelloDOro, centroDOro;
};
/// In the order of `MonetaPiggy::TipoMoneta`.
inline constexpr Conio conii[] = {{0.36f, "2", false, true},
                                  {0.33f, "1", true, false},
                                  {0.34f, "50", true, true},
                                  {0.31f, "20", true, true},
                                  {0.28f, "10", true, true}};
/// Lying flat on its origin: a raised rim and its value stamped on both faces.
MeshData ModelloMoneta(const Conio& conio);

/// A short grunt through the nose, each variant a little different.
Clips Grugniti();

}  // namespace Toys::Salvadanaio
