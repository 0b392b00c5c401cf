// The last step of every sound, which is what makes the toys equally loud and free of clicks.
#pragma once

#include "Art/sounds/Signal.h"

namespace Art::Sounds {

/// Removes any offset, trims the silence from both ends, fades to zero and sets the loudness:
/// the usual one, plus `decibels` (0 or less). The peak ends up between -16 and -7 dB.
Signal Finish(Signal sound, float decibels = 0);

/// How much of a loop's end is blended into its beginning, and so lost.
inline constexpr float loopOverlap = 0.25f;

/// Joins the end to the beginning without a seam, and sets the loudness. A steady pitch joins best
/// if it makes whole cycles in what remains.
Signal FinishLoop(Signal sound, float decibels = 0);

}  // namespace Art::Sounds
