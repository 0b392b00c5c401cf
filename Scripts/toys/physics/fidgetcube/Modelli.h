// The shapes of the cube and its gadgets. Each face is modelled with its outside along +y.
#pragma once

#include "Engine/render/MeshData.h"

namespace Toys::FidgetCube {

using namespace Engine;

/// From the cube's centre to the middle of a face.
inline constexpr float mezzoLato = 1;

MeshData ModelloCorpo();
/// Standing along x from its foot at x = 0.
MeshData ModelloBottone();
/// The well that a button sinks in, level with the face.
MeshData ModelloPozzetto(float raggio);
MeshData ModelloSfera();
/// About y, with its teeth round the edge.
MeshData ModelloIngranaggio();
/// The slot that the gears and the ball turn in.
MeshData ModelloFessura();
/// Along x from its hinge at the origin.
MeshData ModelloLeva();
MeshData ModelloBaseLeva();
/// Along -z from its foot at the origin.
MeshData ModelloStick();
MeshData ModelloBaseStick();
/// Facing +z, its front at z = 0, with the mark that the finger turns at +y.
MeshData ModelloGirello();
/// A shallow oval hollow for the thumb.
MeshData ModelloBreathe();

}  // namespace Toys::FidgetCube
