// The raw material of sounds: sources, filters and envelopes. Times are in seconds and frequencies
// in hertz. Levels matter only relative to each other, since finishing sets the loudness.
#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <vector>

#include "Engine/math/Random.h"

namespace Art::Sounds {

using Engine::Dice;

/// A setting that may change with time: a number, or any function of the seconds gone by.
class Control {
public:
    Control(float value) : at([value](float) { return value; }) {}
    template <std::invocable<float> Function>
    Control(Function function) : at(std::move(function)) {}

    float operator()(float seconds) const { return at(seconds); }

private:
    std::function<float(float)> at;
};

/// Starts at `from` and settles on `to`, most of the way within `seconds`.
Control Glide(float from, float to, float seconds);
/// Rises smoothly from 0 to 1 at `peak`, and is back at 0 at `end`.
Control Swell(float peak, float end);
/// Drifts between `low` and `high`, changing course about `rate` times a second.
Control Wander(Dice& dice, float low, float high, float rate);

/// One way in which a body rings.
struct Mode {
    float hertz;
    /// Until it has fallen by 60 dB.
    float seconds;
    float gain = 1;
};

/// A stretch of mono sound being worked on. Each step changes it in place and returns it, so that
/// they chain: `Hiss(dice, 0.2f).BandPass(2000, 3).Decay(0.1f)`.
class Signal {
public:
    std::vector<float> samples;

    Signal() = default;
    /// Silence.
    explicit Signal(float seconds);
    explicit Signal(std::span<const float> samples) : samples(samples.begin(), samples.end()) {}

    float Seconds() const;
    float Peak() const;
    float Rms() const;

    /// Mixes `other` in from the time `at`, growing if need be.
    Signal& Add(const Signal& other, float gain = 1, float at = 0);
    /// Cuts it short or pads it with silence.
    Signal& Resize(float seconds);

    Signal& Gain(float gain);
    Signal& Gain(const Control& gain);
    /// Fades in over `attack`, and falls by 60 dB every `seconds`.
    Signal& Decay(float seconds, float attack = 0.0003f);
    Signal& FadeOut(float seconds);
    /// Scales it to a peak, or to a root mean square, of 1: do so before balancing layers.
    Signal& UnitPeak();
    Signal& UnitRms();
    /// Rounds off whatever nears `ceiling`.
    Signal& Soften(float ceiling);

    /// Two-pole filters. A `q` of 0.7 is flat, 3 is coloured, 20 whistles.
    Signal& LowPass(const Control& hertz, float q = 0.707f);
    Signal& HighPass(const Control& hertz, float q = 0.707f);
    Signal& BandPass(const Control& hertz, float q = 1);
    /// Replaces it with the ringing of a body that it excites, and grows by the tail.
    Signal& Resonate(std::span<const Mode> modes);
    Signal& Resonate(std::initializer_list<Mode> modes);
    /// Plays it `speed` times as fast.
    Signal& Repitch(float speed);
    /// Adds the reflections of a small, soft room; `amount` is about 0.15.
    Signal& Room(Dice& dice, float amount, float seconds = 0.07f);
};

/// White noise, to be filtered.
Signal Hiss(Dice& dice, float seconds);
/// Noise with the same energy in every octave: warmer than `Hiss`.
Signal Rush(Dice& dice, float seconds);
/// About `rate` ticks a second, most of them faint and a few strong, to be filtered.
Signal Crackle(Dice& dice, float seconds, const Control& rate);
/// Ticks at a frequency, each late or early by up to `jitter` of a period: teeth, or a bow.
Signal Pulses(Dice& dice, float seconds, const Control& hertz, float jitter = 0);
/// An oscillator, with the gains of its harmonics from the first up.
Signal Tone(float seconds, const Control& hertz, std::initializer_list<float> harmonics = {1});
/// The modes of a body, struck once.
Signal Ring(std::span<const Mode> modes);
Signal Ring(std::initializer_list<Mode> modes);
/// The instant of contact: a burst of noise around `hertz`, with a peak of 1.
Signal Tick(Dice& dice, float hertz, float seconds = 0.008f);
/// An air bubble in a liquid, whose pitch climbs by the fraction `rise` as it dies away.
Signal Bubble(float hertz, float seconds, float rise = 0.5f);
/// Scatters about `rate` grains a second, each made afresh and given a random strength.
Signal Grains(Dice& dice, float seconds, const Control& rate, const std::function<Signal()>& grain);

/// The frequency of a MIDI note; 69 is 440.
float NoteHertz(float note);
/// Blends by ratio, as pitch and size are heard; `t` is clamped to 0..1.
float ByRatio(float from, float to, float t);
/// `value`, give or take the fraction `spread` of it.
float About(Dice& dice, float value, float spread = 0.1f);

}  // namespace Art::Sounds
