// The face, the foam, the razor and the can. The face looks along -z, its front at z = 0, and is
// an ellipsoid of `raggiTesta` about (0, 0, raggiTesta.z).
#pragma once

#include "Art/Shapes.h"

namespace Toys::Barba {

using namespace Engine;

inline constexpr Vec3 raggiTesta{5.2f, 6.2f, 3.2f};
inline constexpr Color pelle = Color::Hex(0xF6CBA8);

/// The z of the face's front at x, y.
float Superficie(Vec2 punto);
/// Where on the face the foam lies, the lower cheeks, the chin and the upper lip: negative inside.
float CampoBarba(Vec2 punto);
bool SullaBarba(Vec2 punto);

/// The head, ears, hair, nose and mouth, without the eyes and brows.
MeshData ModelloTesta();
/// The stubble over the beard's area, just above the skin.
MeshData ModelloBarba();
/// One eye, looking along -z, the white about its origin.
MeshData ModelloOcchio();
/// The two brows, arched, about the origin.
MeshData ModelloSopracciglia();
MeshData ModelloSpalle();
/// A bubbly blob of foam; `variante` picks one of a few.
MeshData ModelloSchiuma(int variante);
/// With the head at the origin and the handle along +y. Plastic and steel, as two sections.
MeshData ModelloRasoio();
/// Standing on the origin. Painted metal and plastic, as two sections.
MeshData ModelloBomboletta();

}  // namespace Toys::Barba
