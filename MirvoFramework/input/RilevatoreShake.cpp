/*
 * Separates quick jolts from slow changes in how the device is held, and gives helpers for tilt
 * and for a random kick direction.
 */
#include "MirvoFramework/input/RilevatoreShake.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"

namespace MirvoFramework {

void RilevatoreShake::AvviaRilevatoreShake() {
    lowPassValue = Input::Acceleration();
}

bool RilevatoreShake::RilevaShake() {
    const Vec3 acceleration = Input::Acceleration();
    // With the defaults the average moves by 1/60 of the gap: a jump from 1 g to 4 g lifts it to
    // 1.05, and the remaining 2.95 passes the threshold of 2.
    lowPassValue =
        Lerp(lowPassValue, acceleration, accelerometerUpdateInterval / lowPassKernelWidthInSeconds);
    return LengthSquared(acceleration - lowPassValue) >=
           shakeDetectionThreshold * shakeDetectionThreshold;
}

std::optional<Vec2> InclinazioneDi(Vec3 accelerazione) {
    const Vec2 inclinazione(accelerazione);
    return Length(inclinazione) < 0.2f ? std::nullopt : std::optional(inclinazione);
}

Vec2 DirezioneScossa() {
    Dice& dice = Engine::Random();
    return Normalized(Vec2{dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)});
}

}  // namespace MirvoFramework
