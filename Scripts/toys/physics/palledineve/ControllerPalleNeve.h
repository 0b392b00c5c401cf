#pragma once

#include "Engine/scene/Object.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"
#include "Scripts/toys/physics/palledineve/Fiocchi.h"

namespace Toys::PalleDiNeve {

/// A snow globe: its snowballs roll as the device tilts and fly when it is shaken, and its snowman
/// answers a press.
class ControllerPalleNeve : public Component, public ForzeInclinazione {
public:
    std::vector<Handle<Body2D>> palleRigid;
    Handle<Object> testaPupazzo;
    /// The flakes in the water, which a shake stirs up and a tilt drifts.
    Handle<Fiocchi> fiocchi;

    void PupazzoPremuto() { ScalaTesta(1.1f); }
    void PupazzoLasciato() { ScalaTesta(1); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override { InclinaConForza(palleRigid); }

    void ScalaTesta(float scala);

    float potenzaInclinazioneIniziale = 0;
};

}  // namespace Toys::PalleDiNeve
