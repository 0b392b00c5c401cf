// The cookies, the box, the tray and the oven. A cookie lies flat on its origin, its top up and its
// own top edge towards +z; the box's origin is the middle of its rim, at the height of the rim.
#pragma once

#include "Engine/render/MeshData.h"
#include "Scripts/toys/music/biscotti/ControllerBiscottiNatale.h"

namespace Toys::Biscotti {

inline constexpr float spessoreBiscotto = 0.15f;

// The box. Its cavities run along z, side by side.
inline constexpr Vec2 piantaScatola{3.9f, 2.95f};
inline constexpr float altezzaScatola = 0.9f;
inline constexpr float spessoreFondo = 0.12f;
inline constexpr Vec2 piantaIncavo{1.1f, 1.95f};
inline constexpr float passoIncavi = 1.22f;
/// The cavities' middle, from the box's; the rim in front of them carries the icons.
inline constexpr float zIncavi = 0.35f;
inline constexpr float zIcone = -1.1f;

// The tray.
inline constexpr Vec2 piantaTeglia{4.7f, 3.45f};
inline constexpr float altezzaTeglia = 0.07f;

/// The dough and icing of each shape.
MeshData ModelloBiscotto(TipoBiscotto tipo);
/// The same outline, plain and coarse.
MeshData ModelloColliderBiscotto(TipoBiscotto tipo);

/// The cardboard, hollowed by the three cavities.
MeshData ModelloScatola();
/// The pleated paper that lines a cavity, standing on the cavity's middle at the rim's height.
MeshData ModelloCarta();
/// The cardboard of the lid and, in a second section, its ribbon and bow. Its origin is the middle
/// of its underside.
MeshData ModelloCoperchio();
/// The steel sheet and, in a second section, the baking paper on it. Its origin is the middle of
/// its underside.
MeshData ModelloTeglia();
/// Enamel, chrome, the glowing window, and the dark inside, as sections; it stands on its origin
/// facing -z.
MeshData ModelloForno();
/// A wreath of fir with berries and a bow, facing -z.
MeshData ModelloGhirlanda();
/// The wall behind the oven, seen from -z, standing on its origin; its shader draws the tiles.
MeshData ModelloPiastrelle();

}  // namespace Toys::Biscotti
