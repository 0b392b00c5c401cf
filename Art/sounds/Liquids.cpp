// Pops and water. Nearly all the sound of a liquid comes from the air bubbles caught in it.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

/// Bubbles between two pitches; the low ones are the larger, and last longer.
Signal Bubbles(Dice& dice, float seconds, const Control& rate, float low, float high) {
    return Grains(dice, seconds, rate, [&] {
        const float hertz = ByRatio(low, high, dice.Value());
        // Counting in cycles ties length to pitch: 18 to 45 cycles last 24 to 60 ms at 750 Hz, but
        // 4 to 10 ms at 4600 Hz.
        const float cycles = dice.Range(18.0f, 45.0f);
        // The gain is 1 at the lowest pitch and one half at four times that, so small bubbles do
        // not drown the large ones.
        return Bubble(hertz, cycles / hertz, dice.Range(0.1f, 0.7f)).Gain(std::sqrt(low / hertz));
    });
}

}  // namespace

Clips Pop(float size) {
    const auto recipe = [=](Dice& dice) {
        const float hertz = About(dice, ByRatio(900, 210, size), 0.09f);
        const float seconds = About(dice, ByRatio(0.06f, 0.14f, size));
        // The dome snaps through, and the air under it rings higher as the hollow shrinks.
        Signal hollow = Tone(seconds * 1.1f, Glide(hertz * 0.62f, hertz * 1.25f, seconds * 0.45f),
                             {1, 0.2f, 0.07f});
        hollow.Decay(seconds, 0.0012f);
        // Two short overtones, each detuned on its own, so their interval differs between
        // variants.
        const Signal skin =
            Ring({{About(dice, hertz * 2.7f), 0.025f}, {About(dice, hertz * 4.3f), 0.015f, 0.6f}});
        // Falls while the hollow rises, which puts a low push beneath the pop.
        const Signal thump =
            Tone(0.08f, Glide(hertz * 0.6f, hertz * 0.33f, 0.03f)).Decay(0.07f, 0.001f);
        return hollow.Add(skin, 0.2f).Add(thump, 0.5f).Add(Tick(dice, hertz * 4.5f, 0.012f), 0.32f);
    };
    return Variants({"pop", {size}}, recipe, {.variants = 5});
}

Clips Burst(float size) {
    const auto recipe = [=](Dice& dice) {
        const float hertz = About(dice, ByRatio(1700, 260, size), 0.18f);
        const float seconds = ByRatio(0.025f, 0.12f, size);
        // The pitch falls here, from 1.4 to 0.8 times hertz, where that of Pop rises.
        Signal air = Tone(seconds, Glide(hertz * 1.4f, hertz * 0.8f, seconds * 0.4f), {1, 0.35f})
                         .Decay(seconds);
        const Signal blast = Hiss(dice, seconds)
                                 .Decay(seconds * 0.8f)
                                 .LowPass(Glide(9000, hertz * 2, seconds * 0.6f))
                                 .UnitPeak();
        // The film keeps its 0.08 seconds at any size, so in the smallest burst, whose air lasts
        // 0.025, it is the tail that is heard.
        const Signal film = Crackle(dice, 0.08f, Glide(1500, 60, 0.04f))
                                .BandPass(4200, 1.2f)
                                .Decay(0.14f)
                                .UnitPeak();
        return air.Add(blast, 1.1f).Add(film, 0.22f, 0.004f).Soften(0.9f);
    };
    return Variants({"burst", {size}}, recipe, {.variants = 5, .room = 0.18f});
}

Clips Drop(float size) {
    const auto recipe = [=](Dice& dice) {
        const float hertz = About(dice, ByRatio(1700, 330, size), 0.15f);
        const float seconds = ByRatio(0.09f, 0.22f, size);
        // The slap on the surface comes first; the crater then closes over a bubble.
        const float closes = About(dice, ByRatio(0.008f, 0.022f, size), 0.25f);
        Signal drop = Tick(dice, hertz * 3, 0.012f).Gain(0.25f);
        drop.Add(Bubble(hertz, seconds, dice.Range(1.0f, 1.9f)), 1, closes);
        drop.Add(Bubble(About(dice, hertz * 2.1f), seconds * 0.4f, 0.6f), 0.14f, closes);
        // At 22 a second over 0.14 seconds this comes to about three droplets, all above the main
        // bubble's pitch.
        return drop.Add(Bubbles(dice, 0.14f, 22, hertz * 1.5f, hertz * 4), 0.16f, 0.04f);
    };
    return Variants({"drop", {size}}, recipe, {.variants = 5, .room = 0.2f});
}

Clips Splash(float size) {
    const auto recipe = [=](Dice& dice) {
        const float seconds = ByRatio(0.25f, 0.75f, size);
        const float lowest = About(dice, ByRatio(700, 230, size));
        Signal slap = Rush(dice, seconds).BandPass(Glide(1100, 3400, seconds * 0.4f), 0.8f);
        slap.Gain(Wander(dice, 0.3f, 1, 70)).Decay(seconds, 0.004f).UnitPeak();
        // Only the lower limit follows the size: it is twice the pitch of the main bubble, while
        // the upper one stays at 5500 Hz. The rate falls steeply, so the spray is dense at first
        // and ends in single drops.
        const Signal spray =
            Bubbles(dice, seconds, Glide(700, 15, seconds * 0.6f), lowest * 2, 5500)
                .Decay(seconds * 2.5f)
                .UnitPeak();
        // The parts enter in the order of the event: slap at once, spray after 10 ms and the deep
        // bubble after 25.
        return slap.Add(spray, 0.8f, 0.01f)
            .Add(Bubble(lowest, seconds * 0.4f, 0.9f), 0.55f, 0.025f);
    };
    return Variants({"splash", {size}}, recipe, {.variants = 3});
}

Clips Squish(float size) {
    return Variants({"squish", {size}}, [=](Dice& dice) {
        const float seconds = About(dice, ByRatio(0.13f, 0.36f, size), 0.15f);
        const float hertz = About(dice, ByRatio(900, 380, size), 0.15f);
        // Wet ticks, heard through a pocket that closes.
        const Signal ticks = Crackle(dice, seconds, Wander(dice, 150, 1500, 40));
        // This band rises while the next one falls. At 900 Hz they go from 630 to 2340 and from
        // 5400 to 3150, closing in on each other.
        Signal wet =
            Signal(ticks).BandPass(Glide(hertz * 0.7f, hertz * 2.6f, seconds), 6).UnitPeak();
        wet.Add(Signal(ticks).BandPass(Glide(hertz * 6, hertz * 3.5f, seconds), 4).UnitPeak(),
                0.45f);
        wet.Add(Bubbles(dice, seconds * 0.7f, 60, hertz, hertz * 4), 0.4f);
        // The swell is applied before the knock is added, so the knock keeps its sharp start.
        wet.Gain(Swell(seconds * 0.15f, seconds * 1.2f)).FadeOut(0.02f);
        return wet.Add(Knock(dice, Soft, 0.3f + size * 0.5f).Decay(1, 0.004f), 0.55f);
    });
}

ClipPtr Pouring() {
    return Loop("pouring", [](Dice& dice) {
        // Stream, gurgle and wash are each brought to unit RMS before mixing, so the weights hold
        // however many bubbles the dice produce.
        Signal stream = Bubbles(dice, loopSeconds, Wander(dice, 90, 330, 11), 750, 4600).UnitRms();
        const Signal gurgle =
            Bubbles(dice, loopSeconds, Wander(dice, 4, 30, 5), 330, 800).UnitRms();
        const Signal wash =
            Rush(dice, loopSeconds).BandPass(2400, 0.7f).Gain(Wander(dice, 0.4f, 1, 24)).UnitRms();
        return stream.Add(gurgle, 0.6f).Add(wash, 0.3f).Room(dice, 0.25f).Soften(6);
    });
}

ClipPtr Boiling() {
    return Loop("boiling", [](Dice& dice) {
        Signal pot = Bubbles(dice, loopSeconds, Wander(dice, 18, 50, 4), 190, 760).UnitRms();
        // Small bubbles breaking at a constant rate, over the larger ones below whose rate
        // wanders.
        const Signal bursting = Bubbles(dice, loopSeconds, 55, 1100, 3600).UnitRms();
        const Signal simmer =
            Rush(dice, loopSeconds).BandPass(260, 1.2f).Gain(Wander(dice, 0.4f, 1, 13)).UnitRms();
        return pot.Add(bursting, 0.2f).Add(simmer, 0.3f).Room(dice, 0.25f).Soften(6);
    });
}

ClipPtr Sizzling() {
    const auto recipe = [](Dice& dice) {
        Signal fat =
            Crackle(dice, loopSeconds, Wander(dice, 900, 4200, 14)).BandPass(5600, 1).UnitRms();
        // Few enough to be heard singly, and the centre of the band wanders fast, so neighbouring
        // spits differ in colour.
        const Signal spits =
            Crackle(dice, loopSeconds, 55).BandPass(Wander(dice, 1500, 4200, 60), 4).UnitRms();
        const Signal juices = Bubbles(dice, loopSeconds, 90, 900, 4000).UnitRms();
        return fat.Add(spits, 0.6f).Add(juices, 0.3f).LowPass(9500).Soften(6);
    };
    return Loop("sizzling", recipe, -2);
}

ClipPtr Spraying() {
    const auto recipe = [](Dice& dice) {
        Signal jet = Hiss(dice, loopSeconds).BandPass(Wander(dice, 4300, 4900, 7), 1.6f).UnitRms();
        // A narrow band near half the pitch of the jet adds a faint whistle; the two wander
        // separately.
        const Signal nozzle =
            Hiss(dice, loopSeconds).BandPass(Wander(dice, 2150, 2300, 5), 7).UnitRms();
        const Signal droplets = Crackle(dice, loopSeconds, 1300).BandPass(1200, 0.8f).UnitRms();
        // The final gain acts on the whole mix, so jet, nozzle and droplets flutter together.
        return jet.Add(nozzle, 0.35f)
            .Add(droplets, 0.4f)
            .LowPass(8000)
            .Gain(Wander(dice, 0.78f, 1, 45));
    };
    return Loop("spraying", recipe, -2);
}

}  // namespace Art::Sounds
