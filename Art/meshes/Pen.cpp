/*
 * Collects strokes into a figure, turning curves into short straight pieces that all pass through
 * `LineTo`. `MoveTo` starts an outline with one point, so no outline is ever empty and `Position`
 * can read the last point of the last one. `Drawing` leaves the pen as it is and returns a scaled,
 * tidied copy.
 */
#include "Art/meshes/Pen.h"

namespace Art::Shapes {

void Pen::MoveTo(Vec2 point) {
    figure.emplace_back(1, point);
}

void Pen::LineTo(Vec2 point) {
    // Drawing without a `MoveTo` starts at the origin, which is also what `Position` reports for
    // an empty figure.
    if (figure.empty()) MoveTo(Vec2(0));
    figure.back().push_back(point);
}

void Pen::CurveTo(Vec2 control, Vec2 end) {
    // A curve with one control point is the same as a cubic whose controls lie two thirds of the
    // way to it from either end.
    CurveTo(Mix(Position(), control, 2.0f / 3), Mix(end, control, 2.0f / 3), end);
}

void Pen::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    const Vec2 start = Position(), chord = end - start;
    const float bend = Angle(control1 - start, chord) + Angle(chord, end - control2);
    // A total bend of 90 degrees makes 10 steps at detail 1. They count from 1, as the start is
    // already drawn.
    const int steps = Steps(1 + bend / 10, detail);
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / steps, s = 1 - t;
        LineTo(s * s * s * start + 3 * s * t * (s * control1 + t * control2) + t * t * t * end);
    }
}

void Pen::ArcTo(Vec2 radii, float tilt, bool longWay, bool counterClockwise, Vec2 end) {
    if (radii.x == 0 || radii.y == 0 || end == Position()) return LineTo(end);
    // Work where the ellipse is the unit circle and the chord is centred on the origin.
    const Vec2 middle = (Position() + end) / 2.0f;
    const Vec2 x = Direction(tilt), y(-x.y, x.x);
    radii = glm::abs(radii);
    Vec2 half = Vec2(Dot(end - middle, x), Dot(end - middle, y)) / radii;
    // Radii too small to span the chord grow until they just do: with radii 1 and a chord of 4,
    // `half` is 2 long, the radii become 2 and the arc a half circle.
    const float growth = std::max(1.0f, Length(half));
    radii *= growth;
    half /= growth;

    // A short counter-clockwise arc has its centre to the left of the chord. Changing one flag
    // moves it to the right, changing both brings it back.
    const float side = longWay == counterClockwise ? -1 : 1;
    const Vec2 centre = Normalized(Vec2(-half.y, half.x)) * side *
                        std::sqrt(std::max(0.0f, 1 - LengthSquared(half)));
    const float from = SignedAngle(Vec2(1, 0), -half - centre);
    const float sweep = Repeat(SignedAngle(-half - centre, half - centre), 360);
    Outline arc = Arc(1, from, from + (counterClockwise ? sweep : sweep - 360), centre, detail);
    // The first point is already drawn, and the last is added as `end` itself, free of rounding
    // errors.
    for (size_t i = 1; i + 1 < arc.size(); ++i)
        LineTo(middle + x * (arc[i].x * radii.x) + y * (arc[i].y * radii.y));
    LineTo(end);
}

Figure Pen::Drawing(Vec2 scale) const {
    Figure drawing;
    for (Outline outline : figure) {
        for (Vec2& point : outline) point *= scale;
        outline = WithoutRepeats(outline, Ends::Closed);
        // A `MoveTo` with nothing drawn after it leaves one point and is dropped here.
        if (outline.size() > 1) drawing.push_back(std::move(outline));
    }
    return drawing;
}

}  // namespace Art::Shapes
