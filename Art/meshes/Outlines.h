// Flat shapes, to extrude, to turn on the lathe or to give to a collider.
#pragma once

#include <string_view>
#include <vector>

#include "Engine/math/Geometry.h"

namespace Art::Shapes {

using namespace Engine;

/// A line through points. A closed one may run either way and does not repeat its first point.
using Outline = std::vector<Vec2>;
/// Closed outlines that do not cross. One that lies inside another is a hole in it.
using Figure = std::vector<Outline>;
/// A line through points in space.
using Path = std::vector<Vec3>;

enum class Ends { Open, Closed };

/// `usual` steps at detail 1, and never fewer than `least`.
inline int Steps(float usual, float detail, int least = 1) {
    return std::max(least, static_cast<int>(std::lround(usual * detail)));
}

Outline Circle(float radius, Vec2 centre = {}, float detail = 1);
Outline Ellipse(Vec2 radii, Vec2 centre = {}, float detail = 1);
/// An open line; the angles run counter-clockwise from +x.
Outline Arc(float radius, float from, float to, Vec2 centre = {}, float detail = 1);
Outline RoundedRectangle(Vec2 size, float radius, Vec2 centre = {}, float detail = 1);
/// With a corner at the top.
Outline RegularPolygon(int sides, float radius, float rounding = 0);
/// With a point at the top.
Outline Star(int points, float outerRadius, float innerRadius, float rounding = 0);
Outline Heart(float width);
/// Six long arms with a short one between each two, a long one at the top: a flake's outline, which
/// `Fill` makes into a few dozen triangles, so that hundreds can fall at once.
Outline Snowflake(float radius);

/// Replaces each corner by an arc, smaller than `radius` where the sides are too short for it.
/// Bends of less than 20 degrees are taken for parts of a curve and stay.
Outline RoundCorners(const Outline& corners, float radius, Ends ends = Ends::Closed,
                     float detail = 1);
/// A smooth line through the points. A point given twice is a sharp corner.
Outline Spline(const Outline& points, Ends ends = Ends::Closed, float detail = 1);
Path Spline3(const Path& points, Ends ends = Ends::Open, float detail = 1);

/// The `d` of an SVG path (every command), times `scale`, with y turned to point up.
Figure SvgPath(std::string_view path, float scale = 1, float detail = 1);
/// One centred line of UTF-8 text in the app's typeface, its capitals `height` tall.
Figure Letters(std::string_view text, float height, float detail = 1);

/// Turned counter-clockwise about the origin, then moved.
Outline Placed(Outline outline, Vec2 offset, float degrees = 0);
/// Centred on the origin and scaled so that its longer side is `size`.
Figure Fitted(Figure figure, float size);
Rect Extent(const Figure& figure);
/// Positive when the outline runs counter-clockwise.
float SignedArea(const Outline& outline);
bool Encloses(const Outline& outline, Vec2 point);
/// The distance to the figure's edge, negative inside it.
float SignedDistance(const Figure& figure, Vec2 point);
/// Without the points that repeat the one before them.
Outline WithoutRepeats(const Outline& outline, Ends ends);

}  // namespace Art::Shapes
