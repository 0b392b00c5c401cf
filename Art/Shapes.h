// Everything for modelling. Each maker returns a `MeshData`, and each edit takes one and returns
// it:
//
//     using namespace Shapes;
//     MeshData stem = Painted(Lathe({{0, 0}, {0.3f, 0.1f}, {0.2f, 0.8f}, {0, 1}}), Palette::white);
//     MeshData cap = Painted(Moved(Ellipsoid({0.7f, 0.35f, 0.7f}), {0, 1, 0}), Palette::coral);
//     MeshData mushroom = Occluded(Combine({stem, cap}));
//
// `detail` multiplies the number of steps each way, so 2 costs four times the triangles. 1 suits a
// thing up to half the screen wide and 0.5 a bead. A whole frame affords about 50,000 triangles.
#pragma once

#include "Art/meshes/Clay.h"
#include "Art/meshes/Edits.h"
#include "Art/meshes/Extrusion.h"
#include "Art/meshes/Kept.h"
#include "Art/meshes/Outlines.h"
#include "Art/meshes/Primitives.h"
