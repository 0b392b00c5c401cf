#pragma once

#include "Engine/scene/Object.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace MirvoFramework {

using namespace Engine;

/// Turns one of its object's axes along the line from a target to the object.
class LookAt : public Component {
public:
    /// The target becomes the main camera at the start.
    bool guardaCamera = false;
    Handle<Object> target;
    /// Runs the axis parallel to the target's forward direction instead.
    bool allineaAsseTarget = false;
    /// The axis that is turned.
    Asse asseLocalUp = Asse::Z;
    bool soloOnStart = false;
    /// Points the axis at the target rather than away from it.
    bool invertiAsse = false;
    /// World axes that are left out of the aim.
    bool x = false, y = false, z = false;

    void Look();

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace MirvoFramework
