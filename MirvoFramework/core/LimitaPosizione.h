/*
 * Stores an optional lower and upper limit for each axis and forwards the physics step, the frame
 * and the late frame to one shared method, each tagged with its own moment. That tag is what can
 * be compared with the chosen update type.
 */
#pragma once

#include "Engine/scene/Object.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace MirvoFramework {

using namespace Engine;

/// Keeps its object's world position within limits. Where two limits cross, the minimum wins.
class LimitaPosizione : public Component {
public:
    bool isAttivo = true;
    TipoUpdate tipoUpdate = TipoUpdate::LateUpdate;

    // Each bound has its own switch, because the default of 0 is itself a usable limit.
    bool limitaMassimaX = false, limitaMinimaX = false;
    float limiteMassimoX = 0, limiteMinimoX = 0;
    bool limitaMassimaY = false, limitaMinimaY = false;
    float limiteMassimoY = 0, limiteMinimoY = 0;
    bool limitaMassimaZ = false, limitaMinimaZ = false;
    float limiteMassimoZ = 0, limiteMinimoZ = 0;

    void Limita();

private:
    void OnPhysicsStep() override { LimitaSe(TipoUpdate::FixedUpdate); }
    void OnFrame() override { LimitaSe(TipoUpdate::Update); }
    void OnLateFrame() override { LimitaSe(TipoUpdate::LateUpdate); }

    void LimitaSe(TipoUpdate momento);
};

}  // namespace MirvoFramework
