// The shapes of the music box. It stands on y = 0 and its front, with the crank, faces -z.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::Carillon {

using namespace Engine;

/// Seen from above: across, and from front to back.
inline constexpr Vec2 pianta{4.3f, 3.3f};
inline constexpr float zFronte = -pianta.y / 2;
/// The height of the rim, and of the velvet that the movement stands on.
inline constexpr float yBordo = 3.05f;
inline constexpr float yPiano = 2.5f;
inline constexpr float spessoreCoperchio = 0.46f;

inline constexpr Vec3 postoCerniera{0, yBordo, pianta.y / 2};
inline constexpr Vec3 postoManovella{0, 1.72f, zFronte};
inline constexpr Vec3 postoCilindro{0, yPiano + 0.24f, 0.72f};
/// From the crank's axle to the middle of its knob.
inline constexpr Vec3 postoPomello{1.1f, 0, -0.76f};

/// The case and the lid have a section for each of wood, brass, enamel and velvet, in that order.
MeshData ModelloCassa();
/// Shut, about its hinge.
MeshData ModelloCoperchio();
/// The bedplate, bearings and comb, painted in their metals.
MeshData ModelloMeccanismo();
/// With its pins and gear, along x.
MeshData ModelloCilindro();
/// About its axle; the sections are the arm and the knob.
MeshData ModelloManovella();
/// These two are about a unit across.
MeshData ModelloStella();
MeshData ModelloNota();

}  // namespace Toys::Carillon
