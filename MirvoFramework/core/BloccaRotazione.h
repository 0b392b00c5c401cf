#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Holds the world rotation that its object started with, however the parent turns.
class BloccaRotazione : public Component {
    void OnStart() override { rotazioneIniziale = Owner().Rotation(); }
    void OnLateFrame() override { Owner().SetRotation(rotazioneIniziale); }

    Quat rotazioneIniziale;
};

}  // namespace MirvoFramework
