// Simple solids and swept surfaces. All are centred on the origin, and round ones stand along y,
// with u running round them (the seam at +z) and v from bottom to top.
#pragma once

#include <functional>

#include "Art/meshes/Outlines.h"
#include "Engine/render/MeshData.h"

namespace Art::Shapes {

/// As a radius of rounding: as much as suits the size of the thing.
inline constexpr float softEdge = -1;

/// Each face has the whole of 0..1 for its uv. 590 triangles.
MeshData RoundedBox(Vec3 size, float rounding = softEdge, float detail = 1);
/// 1,500 triangles.
MeshData Sphere(float radius, float detail = 1);
MeshData Ellipsoid(Vec3 radii, float detail = 1);
MeshData Cylinder(float radius, float height, float rounding = softEdge, float detail = 1);
/// A `topRadius` of 0 gives a point.
MeshData Cone(float bottomRadius, float topRadius, float height, float rounding = softEdge,
              float detail = 1);
/// `height` includes both caps.
MeshData Capsule(float radius, float height, float detail = 1);
/// `radius` reaches the middle of the tube.
MeshData Torus(float radius, float tubeRadius, float detail = 1);

/// Level in x and z, facing up.
MeshData Plane(Vec2 size, Int2 cells = {1, 1});
/// Upright in x and y, facing -z. Its vertices run row by row from the bottom left.
MeshData Grid(Vec2 size, Int2 cells);
/// A `Plane` raised to `height` of each (x, z).
MeshData HeightField(Vec2 size, Int2 cells, const std::function<float(Vec2)>& height);
/// The points of uv in 0..1. Its front is the side from which u runs right and v up.
MeshData Surface(Int2 cells, const std::function<Vec3(Vec2)>& point);

/// Turns a smooth line through (radius, height) points about y. Go up the outside, and for a vessel
/// on down the inside. A point given twice is a corner, slightly eased; an end at radius 0 is
/// domed.
MeshData Lathe(const Outline& profile, float detail = 1);
/// The same with straight lines between the points, and their corners rounded by `rounding`.
MeshData Revolve(const Outline& profile, float rounding = 0, float detail = 1);

struct TubeOptions {
    /// Closed joins the last point to the first.
    Ends ends = Ends::Open;
    /// Off takes the points as they are, for a path that is already fine.
    bool smooth = true;
    /// How far each end bulges, in radii: 1 is a half ball, 0.2 nearly flat, 0 leaves it open.
    float cap = 1;
    float detail = 1;
};
/// A tube along a smooth line through the points; u runs round it and v along it.
MeshData Tube(const Path& path, float radius, const TubeOptions& options = {});
/// `radius` is given the fraction of the length, 0..1.
MeshData Tube(const Path& path, const std::function<float(float)>& radius,
              const TubeOptions& options = {});

}  // namespace Art::Shapes
