#pragma once

#include "Art/meshes/Edits.h"
#include "Art/meshes/Outlines.h"

namespace Art::Shapes {

/// A lump to add to `Clay` or to carve from it.
struct Solid {
    /// About the distance to its surface, negative inside. It must not overstate that by much.
    Field distance;
    Bounds bounds;

    static Solid Ball(Vec3 centre, float radius);
    static Solid Egg(Vec3 centre, Vec3 radii);
    /// A rod with round ends, tapering if it is given a second radius.
    static Solid Limb(Vec3 from, Vec3 to, float radius, std::optional<float> endRadius = {});
    /// A smooth, bent limb through the points.
    static Solid Strand(const Path& points, float radius, std::optional<float> endRadius = {});
    static Solid Block(Vec3 centre, Vec3 size, float rounding = 0);
    /// A cylinder along y.
    static Solid Drum(Vec3 centre, float radius, float height, float rounding = 0);
    /// A torus round y.
    static Solid Ring(Vec3 centre, float radius, float tubeRadius);
    /// A figure in x and y, `depth` thick about z = 0.
    static Solid Slab(Figure figure, float depth, float rounding = 0);

    Solid Moved(Vec3 offset) const;
    /// By Euler angles, about its own middle.
    Solid Turned(Vec3 degrees) const;
    /// Together with its mirror image across x = 0: ears, eyes, arms.
    Solid Paired() const;
};

/// Models organic things from solids that melt into each other, in the order given:
///
///     Clay().Add(Solid::Ball({0, 0, 0}, 1), Palette::coral)
///           .Carve(Solid::Ball({0, 1.1f, 0}, 0.25f), 0.3f)
///           .Add(Solid::Limb({0, 0.7f, 0}, {0.1f, 1.3f, 0}, 0.07f), Palette::darkWood)
///           .Build()
///
/// `blend` is the width of the fillet where two solids meet. Details under a fifteenth of the whole
/// (eyes, seams) come out crisper as meshes of their own.
class Clay {
public:
    Clay& Add(Solid solid, Color color = {}, float blend = 0);
    /// With a colour, the hollow is lined with it.
    Clay& Carve(Solid solid, float blend = 0, std::optional<Color> color = {});
    /// Keeps only what is inside the solid.
    Clay& Trim(Solid solid, float blend = 0, std::optional<Color> color = {});
    /// Colours what is inside the solid, fading out over `blend`.
    Clay& Paint(Solid solid, Color color, float blend = 0);

    /// From `point` to the surface, negative inside.
    float DistanceTo(Vec3 point) const;
    /// 3,000 to 7,000 triangles at detail 1, with creases darkened and uv 0..1 across x and y.
    MeshData Build(float detail = 1) const;

private:
    class Mesher;

    enum class Action { Add, Carve, Trim, Paint };
    struct Step {
        Action action;
        Solid solid;
        float blend;
        std::optional<Color> color;

        /// The distance after this step, given the one before it. `share` is how much of the
        /// surface there is this step's own.
        float Apply(float before, Vec3 point, float leastBlend, float& share) const;
    };

    std::vector<Step> steps;
};

}  // namespace Art::Shapes
