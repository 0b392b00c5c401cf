// Moving air, flames and the outdoors.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

/// Sap bursting in wood: mostly faint ticks, now and then a snap.
Signal Embers(Dice& dice, float seconds, float rate) {
    const Control flurries = Wander(dice, 0.2f, 1, 7);
    // Squaring deepens the lulls: where flurries is 0.2 the rate falls to a tenth of the given
    // one, and where it is 1 it rises to 2.5 times.
    const auto crowding = [&](float t) { return 2.5f * rate * flurries(t) * flurries(t); };
    return Grains(dice, seconds, crowding, [&] {
        const float hertz = ByRatio(1100, 6000, dice.Value());
        Signal snap = Tick(dice, hertz, dice.Range(0.002f, 0.012f));
        // A second, lower ring at 0.55 of the tick's pitch gives the snap some body. The gain is
        // drawn afresh for each grain, so loud and faint ones mix.
        return snap.Add(Ring({{hertz * 0.55f, 0.012f}}), 0.3f).Gain(dice.Range(0.3f, 1.0f));
    });
}

}  // namespace

Clips Whoosh(float seconds) {
    const auto recipe = [=](Dice& dice) {
        const float length = About(dice, seconds);
        const float top = About(dice, ByRatio(1900, 800, seconds), 0.15f);
        // One curve drives both the pitch of the bands and the loudness, so the sound is highest
        // where it is loudest. It is given 1.1 times the length of the noise, and the FadeOut at
        // the end takes care of the cut.
        const Control speed = Swell(length * dice.Range(0.28f, 0.4f), length * 1.1f);
        // Each band sits at its own ratio to top and moves from a quarter of that pitch at speed 0
        // to all of it at speed 1. The lambda returned copies ratio, which is gone once sweep
        // returns, but refers to speed, which outlives it.
        const auto sweep = [&](float ratio) {
            return
                [&speed, top, ratio](float t) { return top * ratio * (0.25f + 0.75f * speed(t)); };
        };
        // Eddies shed by the thing sing higher as it moves faster.
        Signal air = Rush(dice, length).BandPass(sweep(1), 2.6f).UnitRms();
        // Every band is brought to the same level before it is mixed, so 0.3 and 0.6 are true
        // proportions whatever the width of the filter.
        air.Add(Rush(dice, length).BandPass(sweep(2.1f), 5).UnitRms(), 0.3f);
        air.Add(Rush(dice, length).BandPass(sweep(0.3f), 1.3f).UnitRms(), 0.6f);
        return air.LowPass(sweep(4)).Gain(Wander(dice, 0.75f, 1, 35)).Gain(speed).FadeOut(0.02f);
    };
    return Variants({"whoosh", {seconds}}, recipe, {.decibels = -2});
}

Clips Puff(float size) {
    const auto recipe = [=](Dice& dice) {
        const float seconds = About(dice, ByRatio(0.16f, 0.5f, size));
        const float hertz = About(dice, ByRatio(2400, 800, size), 0.15f);
        Signal air = Rush(dice, seconds).BandPass(Glide(hertz, hertz * 0.45f, seconds), 1.5f);
        // The upper limit falls along with the band, from four times the pitch to the pitch
        // itself, so the puff dulls as it dies.
        air.LowPass(Glide(hertz * 4, hertz, seconds)).Decay(seconds, 0.012f).UnitPeak();
        return air.Add(Knock(dice, Soft, size).Decay(1, 0.008f), 0.45f);
    };
    return Variants({"puff", {size}}, recipe, {.decibels = -2});
}

Clips Ignite() {
    const auto recipe = [](Dice& dice) {
        const float seconds = About(dice, 0.6f);
        // The flare opens the filter, from 180 Hz at 0 to 1080 Hz at 1, and also sets the loudness
        // below.
        const Control flare = Swell(0.07f, seconds);
        Signal flame =
            Rush(dice, seconds).LowPass([&](float t) { return 180 + 900 * flare(t); }, 1.5f);
        flame.HighPass(70).Gain(Wander(dice, 0.5f, 1, 32)).Gain(flare).UnitPeak();
        const Signal fizz = Crackle(dice, seconds, Glide(5000, 300, 0.3f))
                                .BandPass(3600, 1)
                                .Decay(0.5f, 0.004f)
                                .UnitPeak();
        return flame.Add(fizz, 0.5f).Add(Embers(dice, seconds, 30).Decay(1.5f), 0.45f);
    };
    return Variants("ignite", recipe, {.variants = 3});
}

Clips Explosion(float size) {
    const auto recipe = [=](Dice& dice) {
        const float seconds = About(dice, ByRatio(0.7f, 1.6f, size));
        const float hertz = About(dice, ByRatio(110, 52, size));
        // A blast of 1.6 seconds at 52 Hz has its cutoff fall from 4200 to 182 Hz within 0.35
        // seconds: a crack that sinks into a rumble.
        Signal blast = Rush(dice, seconds).LowPass(Glide(4200, hertz * 3.5f, seconds * 0.22f));
        blast.Gain(Wander(dice, 0.45f, 1, 26)).Decay(seconds, 0.002f).UnitPeak();
        blast.Add(Tone(0.5f, Glide(hertz * 2.4f, hertz, 0.09f), {1, 0.3f}).Decay(0.45f, 0.002f),
                  0.7f);
        // Only the blast and its tone pass through this room; the debris is added afterwards and
        // stays dry. The room option of Variants is 0, as the recipe brings its own.
        blast.Soften(0.8f).Room(dice, 0.5f, 0.35f);
        const Signal debris =
            Embers(dice, seconds * 0.7f, 110).LowPass(3800).Decay(seconds * 1.3f, 0.08f);
        return blast.Add(debris, 0.4f, 0.08f);
    };
    return Variants({"explosion", {size}}, recipe, {.variants = 3, .room = 0});
}

ClipPtr Fire(float crackle) {
    return Loop({"fire", {crackle}}, [=](Dice& dice) {
        Signal flames =
            Rush(dice, loopSeconds).LowPass(Wander(dice, 220, 620, 9), 1.1f).HighPass(70);
        flames.Gain(Wander(dice, 0.5f, 1, 13)).UnitRms();
        const Signal gas =
            Hiss(dice, loopSeconds).BandPass(3000, 0.9f).Gain(Wander(dice, 0.25f, 1, 6)).UnitRms();
        const Signal fibres =
            Crackle(dice, loopSeconds, Wander(dice, 30, 500, 8)).BandPass(3400, 1).UnitRms();
        // At crackle 0 only flames and gas are left. At 1 the gas drops from 0.16 to 0.07, while
        // the fibres reach 0.3.
        flames.Add(gas, 0.16f - 0.09f * crackle).Add(fibres, 0.3f * crackle);
        // The embers are not brought to unit RMS as the other layers are, so their factor of 16
        // cannot be compared with those weights.
        return flames
            .Add(Embers(dice, loopSeconds, 12 + 30 * crackle).Room(dice, 0.2f), 16 * crackle)
            .Soften(9);
    });
}

ClipPtr Wind() {
    return Loop("wind", [](Dice& dice) {
        // Shared by all three howls and by the final gain, so pitch and loudness rise together.
        const Control gust = Wander(dice, 0.6f, 1, 1.4f);
        // The inner lambda refers to the parameter hertz, so it has to be used up before howl
        // returns, as it is within this chain.
        const auto howl = [&](float hertz, float q) {
            return Rush(dice, loopSeconds)
                .BandPass([&](float t) { return hertz * gust(t); }, q)
                .UnitRms();
        };
        Signal wind = howl(420, 1.1f);
        wind.Add(howl(690, 11), 0.5f).Add(howl(1170, 16), 0.22f);
        return wind.LowPass(2600).Gain(gust);
    });
}

ClipPtr Crickets() {
    const auto recipe = [](Dice& dice) {
        // What is left of the loop once FinishLoop has blended away the overlap. Each cricket fits
        // a whole number of chirps into it, so the rhythm runs on across the seam. The chirps
        // continue up to loopSeconds because a chirp at 0.1 must meet its twin at period + 0.1 in
        // the blended tail.
        constexpr float period = loopSeconds - loopOverlap;
        Signal night = Rush(dice, loopSeconds).BandPass(500, 0.6f).Gain(0.04f);
        float nearness = 1;
        // The differing counts keep the four crickets from chirping in step, and each is fainter
        // than the one before: 1, 0.55, 0.30 and 0.17.
        for (const int chirps : {6, 7, 5, 9}) {
            // A chirp is four strokes of the wing, each falling a little in pitch.
            const float hertz = dice.Range(3700.0f, 4800.0f);
            const Signal stroke =
                Tone(0.022f, Glide(hertz * 1.04f, hertz * 0.97f, 0.03f), {1, 0.05f})
                    .Gain(Swell(0.006f, 0.022f));
            Signal chirp;
            // The strokes last 22 ms and start 30 ms apart, so they stay separate. They grow
            // louder, from 0.6 to 0.96.
            for (const float at : {0.0f, 0.03f, 0.06f, 0.09f}) chirp.Add(stroke, 0.6f + at * 4, at);
            chirp.Room(dice, 0.5f, 0.16f);
            const float gap = period / static_cast<float>(chirps);
            for (float at = dice.Range(0.0f, gap); at < loopSeconds; at += gap)
                night.Add(chirp, About(dice, nearness, 0.15f), at);
            nearness *= 0.55f;
        }
        return night;
    };
    return Loop("crickets", recipe, -6);
}

}  // namespace Art::Sounds
