// Buttons, springs and motors.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

/// A leaf spring snapping through, heard from outside its housing.
Signal Snap(Dice& dice, float hertz) {
    // One random pitch drives the contact noise and the three modes alike, so a snap shifts as a
    // whole and the ratios 1, 1.47 and 2.3 between its modes stay put.
    const float pitch = About(dice, hertz, 0.05f);
    const Signal leaf =
        Ring({{pitch, 0.022f}, {pitch * 1.47f, 0.016f, 0.7f}, {pitch * 2.3f, 0.01f, 0.4f}});
    // Scaled back to a peak of 1 after mixing, so that callers can set the level with their own
    // gain.
    return Tick(dice, pitch * 1.3f, 0.005f).Add(leaf, 0.45f).UnitPeak();
}

}  // namespace

Clips Click(float size) {
    return Variants({"click", {size}}, [=](Dice& dice) {
        // Blended by ratio: size 0 gives 4200 Hz, 1 gives 1600 and 0.5 about 2590, before the 5%
        // spread that `Snap` adds.
        Signal click = Snap(dice, ByRatio(4200, 1600, size)).Gain(0.6f);
        const float travel = About(dice, ByRatio(0.003f, 0.009f, size), 0.25f);
        return click.Add(Knock(dice, Plastic, 0.15f + size * 0.6f), 1, travel).Soften(0.9f);
    });
}

Clips Switch(bool on) {
    return Variants({"switch", {on ? 1.0f : 0.0f}}, [=](Dice& dice) {
        // Drawn once and shared, so the snap and both knocks move together: the snap about 14 ms
        // in, the knocks 2 and 3 ms behind it. The tick below lasts 24 ms and so still sounds when
        // the snap lands.
        const float over = About(dice, 0.014f, 0.2f);
        Signal rocker = Tick(dice, 1800, 0.02f).Gain(0.2f);
        rocker.Add(Snap(dice, on ? 3300 : 2400), 0.8f, over);
        rocker.Add(Knock(dice, Plastic, on ? 0.55f : 0.7f), 1, over + 0.002f);
        return rocker.Add(Knock(dice, Wood, 0.85f), 0.35f, over + 0.003f).Soften(1);
    });
}

Clips Ratchet(float size) {
    const auto recipe = [=](Dice& dice) {
        Signal pawl = Snap(dice, ByRatio(4600, 1500, size));
        pawl.Add(Knock(dice, Metal, size * 0.7f).Decay(0.05f), 0.5f);
        pawl.Add(Knock(dice, Wood, 0.3f + size * 0.4f), 0.45f, 0.001f);
        // Made before the call below because `About` draws from the same dice, and C++ leaves the
        // order in which arguments are evaluated open.
        const Signal rebound = Snap(dice, ByRatio(5200, 1900, size));
        // An attack of 0 skips the fade-in of `Decay`, leaving the onset of the mixed layers as it
        // is.
        return pawl.Add(rebound, 0.25f, About(dice, 0.006f, 0.3f)).Decay(0.09f, 0).Soften(1.2f);
    };
    return Variants({"ratchet", {size}}, recipe, {.variants = 5, .decibels = -2, .room = 0.04f});
}

Clips Keystroke(bool down) {
    const auto recipe = [=](Dice& dice) {
        const float travel = About(dice, down ? 0.011f : 0.006f, 0.3f);
        Signal key = Snap(dice, down ? 2600 : 3100).Gain(0.3f);
        key.Add(Knock(dice, Plastic, down ? 0.72f : 0.5f), 1, travel);
        // The wood answers at the same moment as the plastic, four times as strongly on the way
        // down as on the way up.
        return key.Add(Knock(dice, Wood, 0.8f), down ? 0.6f : 0.15f, travel)
            .LowPass(6500)
            .Soften(1.1f);
    };
    return Variants({"keystroke", {down ? 1.0f : 0.0f}}, recipe,
                    {.variants = 5, .decibels = down ? 0.0f : -5});
}

Clips Boing(float size) {
    const auto recipe = [=](Dice& dice) {
        const float seconds = ByRatio(0.4f, 0.8f, size);
        const float hertz = About(dice, ByRatio(330, 95, size), 0.06f);
        const float sway = 2 * Engine::pi * About(dice, ByRatio(19, 10, size));
        const Control tension = Glide(hertz * 0.75f, hertz, 0.1f);
        // Capturing by reference holds only because `Tone` and `LowPass` are done with these
        // functions before the recipe returns.
        const auto pitch = [&](float t) { return tension(t) * (1 + 0.07f * std::sin(sway * t)); };
        // The cutoff swings on the same sine as the pitch, between 2.4 and 6 times `hertz`, so the
        // timbre opens as the pitch rises.
        const auto mouth = [&](float t) { return hertz * (4.2f + 1.8f * std::sin(sway * t)); };
        Signal coil = Tone(seconds, pitch, {1, 0.7f, 0.5f, 0.4f, 0.3f, 0.22f, 0.16f, 0.1f});
        coil.LowPass(mouth, 3).Decay(seconds, 0.002f).UnitPeak();
        return coil.Add(Knock(dice, Metal, 0.5f).Decay(0.15f), 0.3f);
    };
    return Variants({"boing", {size}}, recipe, {.variants = 3});
}

Clips Squeak(float size) {
    const auto recipe = [=](Dice& dice) {
        const float seconds = About(dice, ByRatio(0.14f, 0.34f, size), 0.2f);
        const float hertz = About(dice, ByRatio(1700, 620, size));
        // Ends later than the tone does, so the breath is still slightly above 0 at the last
        // sample; the closing `FadeOut` takes it the rest of the way.
        const Control breath = Swell(seconds * 0.25f, seconds * 1.15f);
        const Control flutter = Wander(dice, 0.975f, 1.025f, 110);
        // Breath shapes pitch as well as loudness: the voice slides from 0.78 of `hertz` up to
        // 1.08 at the peak, then sinks as it weakens.
        const auto pitch = [&](float t) { return hertz * (0.78f + 0.3f * breath(t)) * flutter(t); };
        Signal reed =
            Tone(seconds, pitch, {1, 0.55f, 0.45f, 0.2f, 0.12f, 0.05f}).LowPass(3800, 1.4f);
        reed.Add(Hiss(dice, seconds).BandPass(hertz * 2.2f, 1.5f), 0.35f);
        return reed.Gain(breath).FadeOut(0.02f);
    };
    return Variants({"squeak", {size}}, recipe, {.decibels = -2});
}

ClipPtr Squeal() {
    return Loop(
        "squeal",
        [](Dice& dice) {
            // A rubber reed held under strain: a high voice that wavers and catches, never a steady
            // tone.
            const Control sway = Wander(dice, 0.93f, 1.07f, 3);
            const Control flutter = Wander(dice, 0.985f, 1.015f, 90);
            const auto pitch = [&](float t) { return 1180 * sway(t) * flutter(t); };
            Signal reed =
                Tone(loopSeconds, pitch, {1, 0.6f, 0.42f, 0.22f, 0.12f, 0.06f}).LowPass(4200, 1.2f);
            reed.Add(Hiss(dice, loopSeconds).BandPass(2600, 1.4f), 0.25f);
            return reed.Gain(Wander(dice, 0.55f, 1, 9));
        },
        5);
}

ClipPtr Motor(float hertz) {
    // Rounded so that each full second holds a whole number of turns, and held to at least 10:
    // 59.6 becomes 60, and 3 becomes 10.
    return Loop({"motor", {hertz}}, [pitch = std::max(std::round(hertz), 10.0f)](Dice& dice) {
        Signal hum =
            Tone(loopSeconds, pitch, {1, 0.8f, 0.35f, 0.45f, 0.15f, 0.2f, 0.06f, 0.12f}).UnitRms();
        Signal casing = Pulses(dice, loopSeconds, pitch);
        casing.Gain(Wander(dice, 0.6f, 1, 70))
            .Resonate({{520, 0.02f}, {1130, 0.014f, 0.7f}, {2350, 0.008f, 0.4f}});
        const Signal whine = Tone(loopSeconds, pitch * 11).Gain(Wander(dice, 0.3f, 1, 6));
        const auto brushes = [pitch](float t) {
            return 1 + 0.7f * std::sin(2 * Engine::pi * pitch * t);
        };
        // Levelled after the brushes have swung it between 0.3 and 1.7, so that the mix below
        // starts from a known loudness.
        const Signal air = Rush(dice, loopSeconds).BandPass(1700, 0.8f).Gain(brushes).UnitRms();
        return hum.Add(casing.UnitRms(), 0.55f)
            .Add(whine, 0.08f)
            .Add(air, 0.16f)
            .Gain(Wander(dice, 0.92f, 1, 5));
    });
}

ClipPtr Whirr() {
    return Loop("whirr", [](Dice& dice) {
        Signal balls = Pulses(dice, loopSeconds, 168, 0.12f);
        balls
            .Resonate({{690, 0.05f}, {1260, 0.06f, 0.7f}, {2180, 0.05f, 0.4f}, {3650, 0.04f, 0.2f}})
            .UnitRms();
        // At 21 swells a second against 168 ticks, eight ticks fall within each swell.
        const auto arms = [](float t) { return 1 + 0.45f * std::sin(2 * Engine::pi * 21 * t); };
        const Signal air = Rush(dice, loopSeconds).BandPass(380, 1.6f).Gain(arms).UnitRms();
        return balls.Add(air, 1.3f).Add(Tone(loopSeconds, 168, {1, 0.4f, 0.15f}), 0.5f);
    });
}

}  // namespace Art::Sounds
