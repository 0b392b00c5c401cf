// Solids cut from flat figures. They lie in x and y, face -z and have uv 0..1 across the figure.
#pragma once

#include "Art/meshes/Primitives.h"

namespace Art::Shapes {

/// A slab `depth` thick, centred on z = 0, with every edge and corner rounded by `bevel` (less
/// where the figure is too narrow). A bevel of half the depth gives a biscuit's edge.
MeshData Extrude(const Figure& figure, float depth, float bevel = softEdge, float detail = 1);
MeshData Extrude(const Outline& outline, float depth, float bevel = softEdge, float detail = 1);

/// The figure with no thickness, for a print on another surface.
MeshData Fill(const Figure& figure);
MeshData Fill(const Outline& outline);

}  // namespace Art::Shapes
