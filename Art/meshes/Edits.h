// Placing, joining, colouring and bending meshes. Normals and windings stay right throughout.
#pragma once

#include <functional>

#include "Engine/render/MeshData.h"

namespace Art::Shapes {

using namespace Engine;

/// A region of space: negative inside it, positive outside.
using Field = std::function<float(Vec3)>;

MeshData Transformed(MeshData mesh, const Mat4& matrix);
MeshData Moved(MeshData mesh, Vec3 offset);
/// By Euler angles about the origin. {90, 0, 0} lays what faces -z on the table, facing up.
MeshData Turned(MeshData mesh, Vec3 degrees);
/// A negative factor mirrors.
MeshData Scaled(MeshData mesh, Vec3 factors);
MeshData Scaled(MeshData mesh, float factor);
/// Turned, then moved.
MeshData Placed(MeshData mesh, Vec3 position, Vec3 degrees = {});
/// Seen from within: a room, the lining of a bowl.
MeshData InsideOut(MeshData mesh);

/// Adds each section of `part` to the same section of `mesh`.
void Append(MeshData& mesh, const MeshData& part);
/// One mesh, and so one draw.
MeshData Combine(const std::vector<MeshData>& parts);
/// One mesh with a material for each part.
MeshData Sections(const std::vector<MeshData>& parts);
/// `count` copies, evenly turned about `axis`: petals, spokes, teeth.
MeshData Radial(const MeshData& part, int count, Vec3 axis = Axis::up);

/// Sets the vertices' colour, which multiplies the material's.
MeshData Painted(MeshData mesh, Color color);
MeshData Painted(MeshData mesh, const std::function<Color(Vec3)>& colorAt);
/// Paints a sharp-edged band between two distances along `axis`, however coarse the mesh.
MeshData Striped(const MeshData& mesh, float from, float to, Color color, Vec3 axis = Axis::up);
/// Paints a sharp-edged patch, which must be larger than the triangles under it.
MeshData Patched(const MeshData& mesh, const Field& region, Color color);
/// Gives each vertex the uv that `uvAt` has for its position.
MeshData Mapped(MeshData mesh, const std::function<Vec2(Vec3)>& uvAt);

/// Moves every vertex by a smooth function. Their order is kept, so it can make a blend shape.
MeshData Deformed(MeshData mesh, const std::function<Vec3(Vec3)>& move);
/// Lumps about `size` across and up to `height` high: stones, dough, potatoes.
MeshData Roughened(MeshData mesh, float height, float size, int seed = 0);
/// Splits triangles until no edge is longer than `longest`, ready for bending, painting or baking.
MeshData Subdivided(MeshData mesh, float longest);
/// What lies inside `region`. The cut is left open.
MeshData Clipped(const MeshData& mesh, const Field& region);

/// One piece of a broken mesh, moved so that its middle is at the origin, and where that was.
struct Shard {
    MeshData mesh;
    Vec3 centre;
};
/// Breaks a mesh along its triangles' edges into at most `pieces` shards of about equal size, as
/// glass or china breaks, each in one section. The finer the mesh, the more jagged their edges:
/// subdivide it first.
std::vector<Shard> Shattered(const MeshData& mesh, int pieces, int seed = 0);

/// Darkens the ambient light at vertices that the mesh itself, or `surroundings`, hem in.
MeshData Occluded(MeshData mesh, const MeshData& surroundings = {}, float strength = 0.85f);

}  // namespace Art::Shapes
