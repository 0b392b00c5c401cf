// The balloons' art. The table is y = 0; the pump stands on it and the balloon's neck sits on the
// nozzle at `puntaUgello`.
#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"

namespace Toys::Palloncini {

using namespace Engine;

inline constexpr Vec3 postoPompa{-1.05f, 0, 0};
inline constexpr Vec3 puntaUgello{0.55f, 0.62f, 0};
/// How far the handle sinks with the plunger all the way down.
inline constexpr float corsaPistone = 0.62f;
/// The pump's height with the plunger up, handle included.
inline constexpr float altezzaPompa = 3.4f;
/// How far the handle reaches each side.
inline constexpr float mezzaManiglia = 0.55f;

/// The pump's barrel and foot, painted.
MeshData ModelloCanna();
/// Its plunger and handle, painted, apart from the barrel so that their moves redraw only
/// themselves; blend shape 0 pushes them down.
MeshPtr ModelloPompa();
/// The hose from the pump's foot to the nozzle, and the nozzle itself.
MeshData ModelloTubo();
/// A limp, creased balloon whose neck slips over the nozzle from its own origin; each blend shape
/// is the same balloon blown up into another shape.
MeshPtr ModelloPalloncino();
/// Glossy latex that thins and glows as it stretches: `custom.x` is how full it is, 0..1.
MaterialPtr Lattice();

/// A stroke of the plunger pushing air through the hose.
Clips SuoniPompa();

}  // namespace Toys::Palloncini
