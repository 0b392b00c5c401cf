#include "Art/sounds/Finish.h"

#include <numeric>

#include "Engine/audio/Clip.h"

namespace Art::Sounds {

using Engine::sampleRate;

namespace {

// Levels in decibels. The peak leaves room for a few sounds at once.
constexpr float highestPeak = -7;
constexpr float lowestPeak = -16;
constexpr float oneShotLoudness = -19;
constexpr float loopLoudness = -24;
/// Relative to the sound's own peak: where it is taken to begin, and to have ended.
constexpr float onset = -36;
constexpr float silence = -52;

float Factor(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Roughly as the ear weighs it: less bass, more presence.
Signal AsHeard(const Signal& sound) {
    return Signal(sound).HighPass(110, 0.5f).Add(Signal(sound).BandPass(3500, 0.6f), 0.7f);
}

/// The root mean square of the loudest twentieth of a second.
float LoudestMoment(const Signal& sound) {
    constexpr size_t window = sampleRate / 20;
    const std::vector<float>& samples = sound.samples;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void Level(Signal& sound, float loudness, float wanted, float decibels) {
    if (loudness <= 0) return;
    const float peak = sound.Peak();
    const float loudPeak = std::min(peak * Factor(wanted) / loudness, Factor(highestPeak));
    sound.Gain(std::max(loudPeak * Factor(decibels), Factor(lowestPeak)) / peak);
}

void Trim(Signal& sound) {
    std::vector<float>& samples = sound.samples;
    const auto above = [peak = sound.Peak()](float decibels) {
        return [floor = peak * Factor(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(silence)).base(),
                  samples.end());

    // The attack keeps a short run-up, which is faded in.
    constexpr ptrdiff_t runUp = 24;
    const ptrdiff_t first = std::ranges::find_if(samples, above(onset)) - samples.begin();
    if (first > runUp) {
        samples.erase(samples.begin(), samples.begin() + (first - runUp));
    } else {
        samples.insert(samples.begin(), runUp - first, 0);
    }
    for (ptrdiff_t i = 0; i < runUp; ++i) samples[i] *= static_cast<float>(i) / runUp;
}

void BlendEnds(std::vector<float>& samples) {
    const size_t overlap =
        std::min(static_cast<size_t>(loopOverlap * sampleRate), samples.size() / 2);
    const std::span head = std::span(samples).first(overlap);
    const std::span tail = std::span(samples).last(overlap);
    const auto dot = [](std::span<const float> a, std::span<const float> b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 1e-12);
    };
    // Noise adds by power and a steady tone by amplitude; their likeness says which this is.
    const double likeness =
        std::max(0.0, dot(head, tail) / std::sqrt(dot(head, head) * dot(tail, tail)));
    for (size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(overlap), out = 1 - in;
        const double level = std::sqrt(in * in + out * out + 2 * in * out * likeness);
        head[i] = static_cast<float>((head[i] * in + tail[i] * out) / level);
    }
    samples.resize(samples.size() - overlap);
}

}  // namespace

Signal Finish(Signal sound, float decibels) {
    if (sound.Peak() == 0) return {};
    sound.Resize(sound.Seconds() + 0.03f).HighPass(35);
    Trim(sound);
    sound.FadeOut(std::min(sound.Seconds() * 0.25f, 0.1f));
    Level(sound, LoudestMoment(AsHeard(sound)), oneShotLoudness, decibels);
    return sound;
}

Signal FinishLoop(Signal sound, float decibels) {
    if (sound.Peak() == 0) return {};
    sound.HighPass(35);
    BlendEnds(sound.samples);
    // Begun where it crosses zero, so that starting it does not click.
    std::ranges::rotate(sound.samples,
                        std::ranges::adjacent_find(
                            sound.samples, [](float a, float b) { return a <= 0 && b > 0; }));
    Level(sound, AsHeard(sound).Rms(), loopLoudness, decibels);
    return sound;
}

}  // namespace Art::Sounds
