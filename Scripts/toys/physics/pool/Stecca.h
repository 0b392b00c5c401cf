#pragma once

#include "Engine/scene/Object.h"

namespace Toys::Pool {

using namespace Engine;

/// The cue inside the marker that the pull stretches along z: it keeps its own length and is drawn
/// back from the ball by a share of the pull, as a cue is before a stroke.
class Stecca : public Component {
public:
    /// From the ball's centre to the tip at rest, in world units.
    float distanzaMinima = 0.4f;
    /// The share of the marker's stretch by which the tip draws back.
    float ritiro = 0.08f;

private:
    void OnLateFrame() override;
};

}  // namespace Toys::Pool
