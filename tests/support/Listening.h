// Measurements of sound, for tests.
#pragma once

#include <span>

#include "Engine/audio/Clip.h"

namespace Testing {

/// A sine wave.
Engine::ClipPtr TestTone(float hertz, float seconds, float amplitude = 0.5f);
/// The largest magnitude.
float PeakOf(std::span<const float> samples);
/// The largest change between neighbouring samples: a click shows as a large one.
float LargestStep(std::span<const float> samples);
/// The strongest frequency between `low` and `high` hertz, to a cent.
float StrongestHertz(std::span<const float> samples, float low, float high);

}  // namespace Testing
