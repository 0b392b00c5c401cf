#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Event.h"
#include "MirvoFramework/input/RilevatoreShake.h"

namespace MirvoFramework {

/// Raises an event in every frame of a shake, and another once the shake is over.
class ShakeTrigger : public Component, public RilevatoreShake {
public:
    Event<> callbackShake;
    Event<> callbackFineShake;
    /// Real seconds of quiet that end a shake.
    float tempoPrimaDiConsiderareConclusoLoShake = 0.7f;

    void Shake();
    void FineShake();

private:
    void OnStart() override { AvviaRilevatoreShake(); }
    void OnFrame() override;

    float timerShake = 0;
    bool hasShaken = false;
};

}  // namespace MirvoFramework
