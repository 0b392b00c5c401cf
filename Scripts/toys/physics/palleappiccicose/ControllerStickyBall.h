#pragma once

#include "Engine/scene/Object.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"

namespace Toys::PalleAppiccicose {

/// Soft, sticky balls in a closed box: tilting the device turns the 3D gravity, so that they slump
/// to the new low side, and shaking it throws them about.
class ControllerStickyBall : public Component, public ForzeInclinazione {
public:
    /// From the tilt, in g times `potenzaInclinazione`, to the gravity; their product, about 17,
    /// is the gravity when the device stands on an edge.
    float modificatoreGravita = 10;
    /// Empty entries are skipped.
    std::vector<Handle<Body>> palleRigid;

    /// The gravity until the device is first tilted.
    static constexpr Vec3 gravitaIniziale{0, -17, 0};

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override { InclinaConGravita(palleRigid, modificatoreGravita); }

    float potenzaInclinazioneIniziale = 0;
};

}  // namespace Toys::PalleAppiccicose
