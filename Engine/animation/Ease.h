#pragma once

#include "Engine/math/Curve.h"

namespace Engine {

/// The shape of a change over time. `In` starts slowly, `Out` ends slowly, `InOut` does both.
enum class Ease {
    Linear,
    // clang-format off
    SineIn,   SineOut,   SineInOut,
    QuadIn,   QuadOut,   QuadInOut,
    QuartIn,  QuartOut,  QuartInOut,
    CircIn,   CircOut,   CircInOut,
    /// These pass their end by a tenth, and come back.
    BackIn,   BackOut,   BackInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
};

/// Exactly 0 at `t` = 0 and before, and exactly 1 at `t` = 1 and after.
float Eased(Ease ease, float t);

/// The same shape as a curve over 0..1, for whatever takes a `Curve`: straight lines through
/// `steps` + 1 points, fine enough for any tween on screen.
Curve EaseCurve(Ease ease, int steps = 48);

}  // namespace Engine
