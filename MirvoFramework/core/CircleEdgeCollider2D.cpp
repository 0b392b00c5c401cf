#include "MirvoFramework/core/CircleEdgeCollider2D.h"

#include "Engine/physics/Collider2D.h"

namespace MirvoFramework {

void CircleEdgeCollider2D::OnFrame() {
    if (radius != currentRadius || numPoints != currentNumPoints) CreateCircle();
}

void CircleEdgeCollider2D::CreateCircle() {
    currentRadius = radius;
    currentNumPoints = numPoints;
    // Clockwise from the top. The collider closes the ring itself, so that it has no seam.
    std::vector<Vec2> punti;
    for (int i = 0; i < numPoints; ++i)
        punti.push_back(radius * Direction(90 - 360.0f * i / numPoints));

    if (const auto bordo = Owner().Get<EdgeCollider2D>()) {
        bordo->SetPoints(punti, true);
    } else {
        Owner().Add<EdgeCollider2D>(punti, true);
    }
}

}  // namespace MirvoFramework
