#pragma once

#include "Art/meshes/Outlines.h"

namespace Art::Shapes {

/// Draws a figure from straight and curved strokes, with more points where it bends more.
class Pen {
public:
    explicit Pen(float detail = 1) : detail(detail) {}

    /// Begins another outline.
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void CurveTo(Vec2 control, Vec2 end);
    void CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// Along an ellipse whose axes are turned by `tilt` degrees; the flags choose among the four
    /// arcs that fit.
    void ArcTo(Vec2 radii, float tilt, bool longWay, bool counterClockwise, Vec2 end);

    Vec2 Position() const { return figure.empty() ? Vec2(0) : figure.back().back(); }
    /// Where the current outline began.
    Vec2 Start() const { return figure.empty() ? Vec2(0) : figure.back().front(); }
    /// What has been drawn, each point multiplied by `scale`.
    Figure Drawing(Vec2 scale = Vec2(1)) const;

private:
    float detail;
    Figure figure;
};

}  // namespace Art::Shapes
