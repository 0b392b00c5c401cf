#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Shapes its object's `EdgeCollider2D` as a ring that holds things in; it adds one if need be.
class CircleEdgeCollider2D : public Component {
public:
    /// Changing either reshapes the ring in the next frame.
    float radius = 1;
    int numPoints = 32;

    void CreateCircle();

private:
    void OnStart() override { CreateCircle(); }
    void OnFrame() override;

    float currentRadius = 0;
    int currentNumPoints = 0;
};

}  // namespace MirvoFramework
