#pragma once

#include <optional>

#include "Engine/math/Math.h"

namespace MirvoFramework {

using namespace Engine;

/// Tells a shake from a tilt by comparing the acceleration with its slow average. A component that
/// reacts to shakes derives from it.
class RilevatoreShake {
public:
    /// Seconds assumed between readings, and seconds that the average spans.
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;
    /// How far from the average a reading must be, in g.
    float shakeDetectionThreshold = 2;

protected:
    /// Once, at start: however the device is held then counts as still.
    void AvviaRilevatoreShake();
    /// Once a frame. True in every frame of a shake, not only in the first.
    bool RilevaShake();

private:
    Vec3 lowPassValue;
};

/// The screen-plane part of a reading; none while the device lies nearly flat.
std::optional<Vec2> InclinazioneDi(Vec3 accelerazione);
/// A unit vector in the screen's plane, for the kick of a shake.
Vec2 DirezioneScossa();

}  // namespace MirvoFramework
