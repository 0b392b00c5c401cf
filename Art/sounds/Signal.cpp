/*
 * Synthesises and reshapes mono sound in memory. Sources such as `Tone`, `Hiss` and `Pulses` fill
 * a new `Signal`, whose methods then filter, shape and mix the samples in place, so the order of a
 * chain matters. Settings that vary arrive as a `Control`: `Follow` and `Filter` read it once a
 * block, `Scatter` once a millisecond and `Pulses` at each tick. Random choices come from the
 * caller's `Dice`, so adding or moving a draw changes what later steps get. Nothing is remembered
 * between calls, and each filter starts from rest.
 */
#include "Art/sounds/Signal.h"

#include <array>
#include <numeric>
#include <utility>

#include "Engine/audio/Clip.h"

namespace Art::Sounds {

using Engine::Clamp;
using Engine::pi;
using Engine::sampleRate;

namespace {

/// Controls are read once in this many samples.
constexpr size_t block = 16;
/// Nothing is tuned above this: it would fold back or go unheard.
constexpr float highestHertz = 18000;
/// Fed to filters, so that silence does not decay into denormal numbers, which are slow.
constexpr float whisper = 1e-18f;

// Rounds to the nearest sample, and takes a negative time as 0.
size_t Count(float seconds) {
    return static_cast<size_t>(std::max(seconds, 0.0f) * sampleRate + 0.5f);
}

float TimeOf(size_t index) {
    return static_cast<float>(index) / sampleRate;
}

/// The factor per sample that makes a fall of 60 dB in `seconds`.
double Falloff(float seconds) {
    // For a fall over 1000 samples the factor is about 0.9931, which multiplied 1000 times gives
    // 0.001, or -60 dB. The floor of 0.1 ms keeps the division away from zero.
    return std::pow(0.001, 1.0 / (std::max(seconds, 1e-4f) * sampleRate));
}

/// Calls `visit(sample, value)` all along, with the control joined up between its readings.
template <class Visit>
void Follow(std::vector<float>& samples, const Control& control, Visit visit) {
    float value = control(0);
    for (size_t start = 0; start < samples.size(); start += block) {
        // Reads the end of the block, which may lie up to 16 samples past the end of the sound, so
        // a control must accept times a little beyond it.
        const float next = control(TimeOf(start + block));
        const float step = (next - value) / block;
        for (size_t i = start; i < std::min(start + block, samples.size()); ++i, value += step)
            visit(samples[i], value);
        // Takes the exact reading again, so that rounding in the repeated steps cannot build up
        // from block to block.
        value = next;
    }
}

/// A state-variable filter, which stays stable however fast it is swept. `pick` chooses the output
/// from the low, band and high parts.
template <class Pick>
void Filter(std::vector<float>& samples, const Control& hertz, float q, Pick pick) {
    const float damping = 1 / q;
    float tuned = -1, g = 0, scale = 0, first = 0, second = 0;
    for (size_t start = 0; start < samples.size(); start += block) {
        // The tangent is worked out again only when the cutoff has moved, so a constant control
        // costs one calculation for the whole sound.
        if (const float wanted = hertz(TimeOf(start)); wanted != tuned) {
            tuned = wanted;
            // The tangent runs off to infinity at half the sample rate, and at 0 Hz the filter
            // would stand still; the clamp keeps between the two.
            g = std::tan(pi * Clamp(wanted, 5, highestHertz) / sampleRate);
            scale = 1 / (1 + g * (g + damping));
        }
        for (size_t i = start; i < std::min(start + block, samples.size()); ++i) {
            // `first` and `second` are the filter's memory and carry over between blocks, so
            // retuning does not restart it. `scale` solves the feedback for the current sample
            // instead of relying on the previous output, which is what keeps fast sweeps stable.
            const float high = (samples[i] + whisper - second - (g + damping) * first) * scale;
            const float band = first + g * high;
            const float low = second + g * band;
            first = band + g * high;
            second = low + g * band;
            // Unscaled, the band output would peak at `q`; times the damping it peaks at 1, so a
            // narrower band does not get louder at its centre.
            samples[i] = pick(low, band * damping, high);
        }
    }
}

/// Resonators run this many abreast, since each waits on its own last sample.
constexpr size_t lanes = 4;

// Takes at most `lanes` modes, the size of the arrays. It adds to `sound`, so that successive
// groups of modes pile up in one buffer.
void AddRinging(std::vector<float>& sound, std::span<const float> force,
                std::span<const Mode> modes) {
    std::array<double, lanes> pull{}, drag{}, drive{}, last{}, before{};
    size_t length = 0;
    for (size_t k = 0; k < modes.size(); ++k) {
        // A skipped mode leaves zeros in its lane, which then adds nothing to the sum.
        if (modes[k].hertz > highestHertz) continue;
        const double turn = 2.0 * pi * modes[k].hertz / sampleRate;
        const double falloff = Falloff(modes[k].seconds);
        pull[k] = 2 * falloff * std::cos(turn);
        drag[k] = falloff * falloff;
        // Scaling by the sine makes a single push of 1 ring at about `gain`, whatever the pitch.
        drive[k] = modes[k].gain * std::sin(turn);
        // A little past its 60 dB, so that stopping it cannot be heard.
        length = std::max(length, force.size() + Count(modes[k].seconds * 1.1f));
    }
    sound.resize(std::max(sound.size(), length));
    for (size_t i = 0; i < length; ++i) {
        const double push = (i < force.size() ? force[i] : 0) + whisper;
        double sum = 0;
        for (size_t k = 0; k < lanes; ++k) {
            // The new value is worked out from both old ones before `exchange` stores it in `last`
            // and hands the old `last` on to `before`.
            before[k] =
                std::exchange(last[k], push * drive[k] - drag[k] * before[k] + pull[k] * last[k]);
            sum += last[k];
        }
        sound[i] += static_cast<float>(sum);
    }
}

Signal& Divide(Signal& signal, float divisor) {
    // Silence has a peak and a root mean square of 0, and is left as it is instead of being filled
    // with invalid numbers.
    return divisor > 0 ? signal.Gain(1 / divisor) : signal;
}

/// Calls `visit(seconds)` at random moments, about `rate` times a second.
template <class Visit>
void Scatter(Dice& dice, float seconds, const Control& rate, Visit visit) {
    constexpr float slice = 0.001f;
    for (int i = 0; i < static_cast<int>(seconds / slice); ++i) {
        const float start = static_cast<float>(i) * slice;
        // The random part turns fractions into chances. A rate of 300 gives 0.3 a slice, which
        // reaches 1 in about 30% of slices; 2500 gives 2 or 3, equally often. A rate of 0 gives
        // none.
        const int count = static_cast<int>(rate(start) * slice + dice.Value() * 0.9999f);
        for (int n = 0; n < count; ++n) visit(start + dice.Value() * slice);
    }
}

}  // namespace

Control Glide(float from, float to, float seconds) {
    // exp(-3) is about 0.05, so 95% of the way is done at `seconds`: from 75 to 100, it stands
    // near 98.8 by then. `seconds` must be above 0.
    return [=](float t) { return Engine::Mix(to, from, std::exp(-3 * t / seconds)); };
}

Control Swell(float peak, float end) {
    return [=](float t) {
        if (t < peak) return Engine::SmoothStep(0, peak, t);
        const float left = 1 - Engine::SmoothStep(peak, end, t);
        // Squared, so the fall is quick at first and then trails off: halfway down, 0.5 becomes
        // 0.25.
        return left * left;
    };
}

Control Wander(Dice& dice, float low, float high, float rate) {
    // All the stops are drawn here, so reading the control later uses no dice and may be repeated.
    // The path starts over after 251 / `rate` seconds: 50.2 at a rate of 5, about 2.3 at 110.
    std::vector<float> stops(251);
    for (float& stop : stops) stop = dice.Range(low, high);
    return [stops, rate](float t) {
        const auto index = static_cast<size_t>(t * rate);
        const float part = t * rate - static_cast<float>(index);
        // The smoothed part flattens out at each stop, so the drift turns without corners.
        return Engine::Mix(stops[index % stops.size()], stops[(index + 1) % stops.size()],
                           part * part * (3 - 2 * part));
    };
}

Signal::Signal(float seconds) : samples(Count(seconds)) {}

float Signal::Seconds() const {
    return TimeOf(samples.size());
}

float Signal::Peak() const {
    const auto larger = [](float a, float b) { return std::max(std::abs(a), std::abs(b)); };
    // `reduce` may group the samples in any order, so `larger` takes the magnitude of both sides.
    // An empty signal gives 0.
    return std::reduce(samples.begin(), samples.end(), 0.0f, larger);
}

float Signal::Rms() const {
    if (samples.empty()) return 0;
    const double energy =
        std::transform_reduce(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

Signal& Signal::Add(const Signal& other, float gain, float at) {
    // Works from a copy, since resizing and writing would otherwise change the samples still to be
    // read.
    if (&other == this) return Add(Signal(other), gain, at);
    const size_t offset = Count(at);
    const size_t count = other.samples.size();
    samples.resize(std::max(samples.size(), offset + count));
    for (size_t i = 0; i < count; ++i) samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Resize(float seconds) {
    samples.resize(Count(seconds));
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Signal& Signal::Gain(const Control& gain) {
    Follow(samples, gain, [](float& sample, float value) { sample *= value; });
    return *this;
}

Signal& Signal::Decay(float seconds, float attack) {
    const double falloff = Falloff(seconds);
    double level = 1;
    for (float& sample : samples) {
        sample *= static_cast<float>(level);
        // Cut to 0 below -120 dB, reached after twice `seconds`, before the level can shrink into
        // denormal numbers.
        level = level > 1e-6 ? level * falloff : 0;
    }
    for (size_t i = 0; i < std::min(Count(attack), samples.size()); ++i)
        samples[i] *= Engine::SmoothStep(0, attack, TimeOf(i));
    return *this;
}

Signal& Signal::FadeOut(float seconds) {
    // Counts back from the last sample, which becomes 0. A fade longer than the sound starts
    // partway: 2 seconds over a sound of 1 begins near half level. Anything that lengthens the
    // sound should come before it.
    for (size_t i = 0; i < std::min(Count(seconds), samples.size()); ++i)
        samples[samples.size() - 1 - i] *= Engine::SmoothStep(0, seconds, TimeOf(i));
    return *this;
}

Signal& Signal::UnitPeak() {
    return Divide(*this, Peak());
}

Signal& Signal::UnitRms() {
    return Divide(*this, Rms());
}

Signal& Signal::Soften(float ceiling) {
    // Quiet samples pass almost unchanged and loud ones approach the ceiling without passing it:
    // with a ceiling of 1, 0.1 stays near 0.1, 1 becomes 0.71 and 3 becomes 0.95.
    for (float& sample : samples) sample /= std::sqrt(1 + sample * sample / (ceiling * ceiling));
    return *this;
}

Signal& Signal::LowPass(const Control& hertz, float q) {
    Filter(samples, hertz, q, [](float low, float, float) { return low; });
    return *this;
}

Signal& Signal::HighPass(const Control& hertz, float q) {
    Filter(samples, hertz, q, [](float, float, float high) { return high; });
    return *this;
}

Signal& Signal::BandPass(const Control& hertz, float q) {
    Filter(samples, hertz, q, [](float, float band, float) { return band; });
    return *this;
}

Signal& Signal::Resonate(std::span<const Mode> modes) {
    // The old samples become the force and the buffer starts empty, so only the ringing remains.
    // Without a mode at or below `highestHertz` the result is empty.
    const std::vector<float> force = std::exchange(samples, {});
    for (size_t first = 0; first < modes.size(); first += lanes)
        AddRinging(samples, force, modes.subspan(first, std::min(lanes, modes.size() - first)));
    return *this;
}

Signal& Signal::Resonate(std::initializer_list<Mode> modes) {
    return Resonate(std::span(modes));
}

Signal& Signal::Repitch(float speed) {
    if (speed == 1 || speed <= 0) return *this;
    // Speeding up raises every frequency, so what would land above the limit is filtered out
    // first: at speed 2, from 9000 Hz.
    if (speed > 1.3f) LowPass(highestHertz / speed);
    const std::vector<float> old = std::move(samples);
    const auto at = [&old](size_t i) { return i < old.size() ? old[i] : 0.0f; };
    samples.assign(static_cast<size_t>(static_cast<float>(old.size()) / speed), 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Kept in double, because in a long sound a float would have few digits left for the
        // fraction between samples.
        const double place = static_cast<double>(i) * speed;
        const auto n = static_cast<size_t>(place);
        const auto t = static_cast<float>(place - static_cast<double>(n));
        // A Catmull-Rom spline through the four nearest samples.
        const float a = n > 0 ? at(n - 1) : 0, b = at(n), c = at(n + 1), d = at(n + 2);
        samples[i] =
            b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    return *this;
}

Signal& Signal::Room(Dice& dice, float amount, float seconds) {
    constexpr int reflections = 24;
    // Copied before the loop, so that each reflection repeats the dry sound and not the
    // reflections already added.
    const Signal muffled = Signal(*this).LowPass(4500);
    for (int i = 0; i < reflections; ++i) {
        // One reflection falls at random within each 24th of the span, so they are uneven but
        // leave no long gap. With the default span they arrive between 4 and 74 ms.
        const float late = (static_cast<float>(i) + dice.Value()) / reflections;
        const float gain =
            0.5f * amount * std::exp(-3.5f * late) * Engine::Sign(dice.Value() - 0.5f);
        Add(muffled, gain, 0.004f + late * seconds);
    }
    return *this;
}

Signal Hiss(Dice& dice, float seconds) {
    Signal noise(seconds);
    for (float& sample : noise.samples) sample = dice.Value() * 2 - 1;
    return noise;
}

Signal Rush(Dice& dice, float seconds) {
    // Three one-pole filters, spaced so that their sum falls by 3 dB an octave.
    Signal noise = Hiss(dice, seconds);
    float slow = 0, middle = 0, fast = 0;
    for (float& sample : noise.samples) {
        // The three filters remember roughly 425, 27 and 2 samples, so each fills in a different
        // part of the spectrum.
        slow = 0.99765f * slow + 0.099f * sample;
        middle = 0.963f * middle + 0.2965f * sample;
        fast = 0.57f * fast + 1.0527f * sample;
        sample = (slow + middle + fast + 0.1848f * sample) * 0.3f;
    }
    return noise;
}

Signal Crackle(Dice& dice, float seconds, const Control& rate) {
    Signal ticks(seconds);
    Scatter(dice, seconds, rate, [&](float at) {
        const float strength = dice.Range(-1.0f, 1.0f);
        // Rounding can put a tick in the last moment one past the end, hence the check. Cubing
        // keeps the sign but thins out strong ticks: 0.5 becomes 0.125.
        if (Count(at) < ticks.samples.size())
            ticks.samples[Count(at)] += strength * strength * strength;
    });
    return ticks;
}

Signal Pulses(Dice& dice, float seconds, const Control& hertz, float jitter) {
    Signal pulses(seconds);
    // Stopping a sample early leaves room for `index + 1`.
    for (double place = 0; place + 1 < static_cast<double>(pulses.samples.size());) {
        // Shared between two samples, or the rounding would be heard as a rasp.
        const auto index = static_cast<size_t>(place);
        const auto part = static_cast<float>(place - static_cast<double>(index));
        const float strength = About(dice, 1, jitter);
        // A tick at 10.25 puts 0.75 of its strength into sample 10 and 0.25 into sample 11.
        pulses.samples[index] += strength * (1 - part);
        pulses.samples[index + 1] += strength * part;
        // The lower clamp keeps a control that reads 0 from giving an endless step. Each wait
        // starts from the last tick, so the jitter adds up instead of returning to a fixed grid.
        place += About(dice, sampleRate / Clamp(hertz(TimeOf(index)), 1, highestHertz), jitter);
    }
    return pulses;
}

Signal Tone(float seconds, const Control& hertz, std::initializer_list<float> harmonics) {
    Signal tone(seconds);
    double turns = 0;
    Follow(tone.samples, hertz, [&](float& sample, float frequency) {
        const float angle = 2 * pi * static_cast<float>(turns);
        // Each harmonic follows from the two below it.
        const float twiceCosine = 2 * std::cos(angle);
        // Uses sin((n+1)a) = 2 cos(a) sin(na) - sin((n-1)a), so one sine and one cosine serve any
        // number of harmonics.
        float wave = std::sin(angle), below = 0, pitch = 0;
        for (const float gain : harmonics) {
            if ((pitch += frequency) < highestHertz) sample += gain * wave;
            below = std::exchange(wave, twiceCosine * wave - below);
        }
        // Adding up the phase keeps the wave unbroken while the pitch moves. Wrapping at one turn
        // keeps the angle small enough for float to stay precise.
        turns += static_cast<double>(frequency) / sampleRate;
        if (turns >= 1) turns -= 1;
    });
    return tone;
}

Signal Ring(std::span<const Mode> modes) {
    Signal strike;
    strike.samples = {1};
    return strike.Resonate(modes);
}

Signal Ring(std::initializer_list<Mode> modes) {
    return Ring(std::span(modes));
}

Signal Tick(Dice& dice, float hertz, float seconds) {
    // The extra fifth lets the noise fall by 72 dB before it is cut off.
    return Hiss(dice, seconds * 1.2f)
        .Decay(seconds, 0.0001f)
        .BandPass(hertz, 1.1f)
        .LowPass(hertz * 2.5f)
        .UnitPeak();
}

Signal Bubble(float hertz, float seconds, float rise) {
    // Climbs in a straight line: 400 Hz with a rise of 0.5 reaches 600 at `seconds`, and 620 by
    // the end of the tone.
    const auto pitch = [=](float t) { return hertz * (1 + rise * t / seconds); };
    return Tone(seconds * 1.1f, pitch).Decay(seconds, 0.7f / hertz);
}

Signal Grains(Dice& dice, float seconds, const Control& rate,
              const std::function<Signal()>& grain) {
    Signal cloud(seconds);
    Scatter(dice, seconds, rate, [&](float at) {
        // Spread by ratio, so half of the grains are weaker than about 0.35.
        const float strength = ByRatio(0.12f, 1, dice.Value());
        cloud.Add(grain(), strength, at);
    });
    return cloud;
}

float NoteHertz(float note) {
    return 440 * std::exp2((note - 69) / 12);
}

float ByRatio(float from, float to, float t) {
    // From 100 to 400, halfway is 200 and not 250. Both ends must be above 0.
    return from * std::pow(to / from, Engine::Clamp01(t));
}

float About(Dice& dice, float value, float spread) {
    // Draws once even when `spread` is 0, so the spread does not shift the draws that follow.
    return value * dice.Range(1 - spread, 1 + spread);
}

}  // namespace Art::Sounds
