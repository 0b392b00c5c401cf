#pragma once

#include "Engine/render/Mesh.h"

namespace Toys::PallaElastica {

using namespace Engine;

inline constexpr float raggioPalla = 0.58f;

/// A round ball with two blend shapes along its z: 0 drawn out towards +z by one finger, 1 pulled
/// long both ways between two, with a thin waist.
MeshPtr ModelloPalla();

}  // namespace Toys::PallaElastica
