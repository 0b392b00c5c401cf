#pragma once

#include <vector>

#include "Engine/physics/Body.h"

namespace Toys::LampadaLava {

using namespace Engine;

/// Drifts the blobs of a lava lamp: each is pushed its own way, steadily, and every few seconds
/// all of them are given new ways to go.
class LavaLamp : public Component {
public:
    std::vector<Handle<Body2D>> sfere;
    /// Newtons on each blob at full length of its direction; about 0.4 for a blob of 1 kg.
    float potenza = 0;
    /// Seconds between new directions; about 5.
    float tempoCambiaDirezione = 1;

    /// One for each blob, at most 1 long: a short one barely moves its blob.
    std::vector<Vec2> vettoriDirezione;
    float timer = 0;

    /// Gives every blob a new direction: the x and y of a random point on the unit sphere.
    void CambiaDirezione();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Toys::LampadaLava
