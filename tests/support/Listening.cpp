/*
 * Makes a test tone and measures samples for loudness, clicks and pitch. The measurements keep no
 * state and accept an empty span.
 */
#include "tests/support/Listening.h"

#include <utility>

#include "Engine/math/Math.h"

namespace Testing {

using namespace Engine;

ClipPtr TestTone(float hertz, float seconds, float amplitude) {
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2.0 * pi * hertz * i / sampleRate));
    return SoundClip::Create(std::move(samples));
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Fewer than two samples have no step and give 0.
float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// Tries frequencies one cent apart, 1200 to the octave, and runs a Goertzel filter over all
// samples for each. Silence returns low, since no power exceeds 0.
float StrongestHertz(std::span<const float> samples, float low, float high) {
    const float cent = std::exp2(1.0f / 1200);
    float best = low;
    double bestPower = 0;
    for (float hertz = low; hertz <= high; hertz *= cent) {
        const double coefficient = 2 * std::cos(2.0 * pi * hertz / sampleRate);
        double last = 0, before = 0;
        // The new value is computed from the old last and before; exchange then stores it in last
        // and hands the old last to before.
        for (const float sample : samples)
            before = std::exchange(last, sample + coefficient * last - before);
        // The squared magnitude at this frequency, whatever the tone's phase.
        const double power = last * last + before * before - coefficient * last * before;
        if (power > bestPower) {
            bestPower = power;
            best = hertz;
        }
    }
    return best;
}

}  // namespace Testing
