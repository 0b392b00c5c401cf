// The broken hearts and the tray that they lie in. The tray's felt is at y = 0.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Cuori {

using namespace Engine;

inline constexpr float larghezzaCuore = 2.3f;
inline constexpr float spessoreCuore = 0.46f;
/// Half the felt's width and depth, inside the rim.
inline constexpr Vec2 mezzoFeltro{4.6f, 5.85f};
inline constexpr float larghezzaBordo = 0.5f;
inline constexpr float altezzaBordo = 0.62f;

/// One half of a heart lying flat on its back, placed about the whole heart's middle, so that two
/// halves at one pose make the heart: -1 is the left half and 1 the right. They share one jagged
/// crack, where the glaze gives way to bare white china. Colliders take a coarse one.
MeshData ModelloMezzoCuore(float lato, float dettaglio = 1);
/// The half as it is drawn: a painted line follows the whole heart's outline and a small whole
/// heart is painted in its lobe, and the break's white edge shows from above.
MeshData ModelloMezzoDipinto(float lato);
/// The same half glazed in `smalto`; the break stays bare.
MeshData Smaltato(MeshData mezzo, Color smalto);
/// The wooden rim round the felt.
MeshData ModelloBordo();

}  // namespace Toys::Cuori
