#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/tween/Pendolo.h"

namespace Toys::Kalimba {

using namespace MirvoFramework;

/// One steel tine: a finger sliding off it plucks it, and it sounds, swings once and sparkles.
class TastoKalimba : public Component {
public:
    ClipPtr suono;
    /// Swings the tine about the bridge, one cycle a pluck.
    Handle<Pendolo> pendolo;
    /// At the tine's free end.
    Handle<ParticleSystem> particella;

    /// Bound to the tine's exit.
    void OnExit();
};

}  // namespace Toys::Kalimba
