#include "MirvoFramework/input/ShakeTrigger.h"

#include "Engine/scene/Time.h"

namespace MirvoFramework {

void ShakeTrigger::Shake() {
    callbackShake();
    hasShaken = true;
    timerShake = 0;
}

void ShakeTrigger::FineShake() {
    callbackFineShake();
    hasShaken = false;
}

void ShakeTrigger::OnFrame() {
    if (RilevaShake()) Shake();
    if (!hasShaken) return;
    timerShake += Time::RealDelta();
    if (timerShake > tempoPrimaDiConsiderareConclusoLoShake) FineShake();
}

}  // namespace MirvoFramework
