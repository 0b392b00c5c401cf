// The phones and their box, seen along +z. The film lies at z = 0 and the table behind it.
#pragma once

#include "Art/Shapes.h"
#include "Art/sounds/Sounds.h"

namespace Toys::Pellicola {

using namespace Engine;

inline constexpr float larghezzaPellicola = 7.2f;
inline constexpr float raggioPellicola = 0.85f;
/// Every film hangs from this corner, whatever its height.
inline constexpr Vec3 angoloPellicola{larghezzaPellicola / 2, 7.4f, 0};
inline constexpr Vec2 misureScatola{9.7f, 17.6f};
inline constexpr float zVassoio = 0.55f;
inline constexpr float zTavolo = 1.7f;

/// What tells one phone's face from another's.
enum class Frontale { Bordi, Pillola, Foro };

/// In three sections: the metal body, the glass with its details, and the display (uv 0..1).
MeshData ModelloTelefono(Frontale frontale, float altezza);
/// The hollow of the tray that a phone sits in, fading outwards.
MeshData ModelloIncavo(float altezza);
/// The round button of the phone with borders, about its own middle.
MeshData ModelloTasto();
MeshData ModelloScatola();
MeshData ModelloCoperchio();
/// The pull tab. It is hinged on the x axis and hangs towards -y, with an arrow on each side.
MeshData ModelloLinguetta();

/// Card sliding on card as the air gets in, and the same ending in a soft thump.
Clips SuonoApertura();
Clips SuonoChiusura();

}  // namespace Toys::Pellicola
