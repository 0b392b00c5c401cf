// Rubbing, tearing and cutting: countless tiny catches and slips, coloured by what carries them.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

// One row of the table in TextureOf, read by Rub. The last two figures may be left out: a judder
// of 0 makes Rub skip the slips, and with them the division by judderHertz.
struct Texture {
    /// The centre and narrowness of its noise.
    float hertz;
    // Higher is narrower, and so more like a pitch than a hiss.
    float q;
    /// Catches a second, and how much they stand out from the smooth hiss.
    float catches;
    // A weight against smooth noise of unit RMS: above 1 the catches dominate, as in sand.
    float grit;
    /// The hollow tone of what lies underneath.
    float bodyHertz;
    float body;
    /// The pitch at which it sticks and slips, if it does.
    float judderHertz = 0;
    // The weight of the slips in the finished rub, whose main noise is at unit RMS.
    float judder = 0;
};

// The rows are picked by the enumerator's value, so they must stay in the order of Friction, and a
// new enumerator needs its row at the same position.
const Texture& TextureOf(Friction friction) {
    // clang-format off
    static constexpr Texture textures[]{
        /* Paper */    {2900, 1.1f, 2600, 0.8f, 560,  0.4f},
        /* Brush */    {3900, 0.9f, 7000, 0.6f, 900,  0.25f},
        /* Plank */    {1250, 1.2f, 1100, 1.0f, 290,  0.9f, 95, 0.45f},
        /* Sand */     {3300, 0.8f, 1000, 2.2f, 420,  0.45f},
        /* Chalk */    {2200, 1.8f, 800,  1.3f, 470,  0.9f, 210, 0.3f},
        /* Cloth */    {1150, 0.8f, 4000, 0.4f, 230,  0.45f},
        /* Blade */    {4100, 2.6f, 1500, 0.9f, 1480, 0.8f},
        /* WetGlass */ {1700, 1.5f, 400,  0.5f, 760,  0.6f, 690, 2.4f},
        /* Scourer */  {3400, 0.7f, 9000, 1.3f, 640,  0.45f, 260, 0.2f},
        /* WetBrush */ {1500, 0.9f, 2600, 0.35f, 310, 0.5f},
    };
    // clang-format on
    return textures[static_cast<int>(friction)];
}

/// `speed` is 1 for a steady rub; the noise brightens and the catches crowd as it rises.
Signal Rub(Dice& dice, Friction friction, float seconds, const Control& speed) {
    const Texture& texture = TextureOf(friction);
    // Makes a figure follow the speed by the given share. At speed 1 it is unchanged; at speed 1.5
    // a share of 1 gives 1.5 times the figure and a share of 0.5 only 1.25 times. The result
    // refers to speed, so it must not outlive this call.
    const auto paced = [&speed](float figure, float share) {
        return [&speed, figure, share](float t) {
            return figure * Engine::Mix(1.0f, speed(t), share);
        };
    };
    Signal force = Rush(dice, seconds).HighPass(texture.bodyHertz).UnitRms();
    force.Add(Crackle(dice, seconds, paced(texture.catches, 1)).UnitRms(), texture.grit);
    // Now and then a larger grain snags, which is what tells rubbing from mere noise.
    force.Add(Crackle(dice, seconds, paced(70, 1)).UnitRms(), texture.grit * 0.55f);
    // Applied after the layers are joined, so hiss and catches swell and fade as one force.
    force.Gain(Wander(dice, 0.35f, 1, 47)).Gain(Wander(dice, 0.6f, 1, 13));

    const float body = texture.bodyHertz;
    // Works on a copy, and before the next step, because BandPass changes force itself. The body
    // has to be driven by the full noise, not by the coloured one.
    Signal underneath = Signal(force).Resonate({{body, 0.03f},
                                                {body * 1.62f, 0.025f, 0.8f},
                                                {body * 2.71f, 0.025f, 0.7f},
                                                {body * 4.2f, 0.02f, 0.5f}});
    // The centre follows the speed by half, while the LowPass above it stays fixed.
    Signal rub = force.BandPass(paced(texture.hertz, 0.5f), texture.q)
                     .LowPass(texture.hertz * 1.9f)
                     .UnitRms();
    rub.Add(underneath.UnitRms(), texture.body);
    if (texture.judder > 0) {
        // The last argument shrinks as the pitch rises: about 0.126 at 95 Hz but 0.017 at 690 Hz.
        Signal slips =
            Pulses(dice, seconds, paced(texture.judderHertz, 0.6f), 12 / texture.judderHertz);
        slips.BandPass(texture.hertz * 0.7f, 1.8f)
            .LowPass(texture.hertz * 1.5f)
            .Gain(Wander(dice, 0.1f, 1, 9));
        rub.Add(slips.UnitRms(), texture.judder);
    }
    return rub.Soften(6);
}

/// Fibres or cells snapping in flurries, each with a colour of its own between two pitches.
Signal Fractures(Dice& dice, float seconds, float rate, float low, float high) {
    const Control flurries = Wander(dice, 0.15f, 1, 55);
    // At a flurries value of 0.15 this is 0.045 times the rate, at 1 twice the rate, so the snaps
    // come in bunches with near silence between them.
    const auto crowding = [&](float t) { return 2 * rate * flurries(t) * flurries(t); };
    const auto snap = [&] {
        const float hertz = ByRatio(low, high, dice.Value());
        // The length is 6 to 20 cycles of the snap's own pitch: 5.5 to 18 ms at 1100 Hz, but 1 to
        // 3.3 ms at 6000 Hz.
        return Tick(dice, hertz, dice.Range(6.0f, 20.0f) / hertz);
    };
    return Grains(dice, seconds, crowding, snap).UnitPeak();
}

}  // namespace

ClipPtr Rubbing(Friction friction) {
    const auto recipe = [=](Dice& dice) {
        // The same movement sets speed and loudness, so a faster hand is also brighter and louder.
        const Control hand = Wander(dice, 0.75f, 1.2f, 5);
        return Rub(dice, friction, loopSeconds, hand).Gain(hand);
    };
    return Loop({"rubbing", {static_cast<float>(friction)}}, recipe, -1);
}

Clips Stroke(Friction friction, float seconds) {
    const auto recipe = [=](Dice& dice) {
        const float length = About(dice, seconds, 0.12f);
        const Control swing = Swell(length * dice.Range(0.2f, 0.4f), length * 1.1f);
        // The speed runs from 0.55 to 1.2 times the pace as swing goes from 0 to 1, so the texture
        // never stops altogether; the gain by swing does the quieting. The pace is drawn once,
        // when the lambda is made, and holds for the whole stroke.
        const auto speed = [&, pace = About(dice, 1)](float t) {
            return pace * (0.55f + 0.65f * swing(t));
        };
        return Rub(dice, friction, length, speed).Gain(swing).FadeOut(0.02f);
    };
    return Variants({"stroke", {static_cast<float>(friction), seconds}}, recipe, {.decibels = -3});
}

Clips Tip(Friction friction, Matter under) {
    const auto recipe = [=](Dice& dice) {
        // The knock is the board under the point; the grating after it, the point itself.
        const float grating = About(dice, 0.045f, 0.25f);
        Signal tip = Knock(dice, under, About(dice, 0.05f, 0.3f)).Decay(0.03f).UnitPeak();
        Signal rub = Rub(dice, friction, grating, Glide(1.5f, 0.5f, grating));
        // Knock and grating are both brought to unit peak first, so the weight of about 0.55 keeps
        // the point below the board. It starts 2 ms late to leave the knock's attack clear.
        tip.Add(rub.Decay(grating * 0.6f).FadeOut(0.01f).UnitPeak(), About(dice, 0.55f, 0.2f),
                0.002f);
        return tip.FadeOut(0.008f);
    };
    // Both enumerators go in with the name, since the recipe depends on both.
    return Variants({"tip", {static_cast<float>(friction), static_cast<float>(under)}}, recipe,
                    {.decibels = -4, .room = 0.08f});
}

ClipPtr Peeling() {
    return Loop("peeling", [](Dice& dice) {
        // The glue lets go in threads, and the taut film is their sounding board.
        Signal threads = Pulses(dice, loopSeconds, Wander(dice, 70, 260, 9), 0.6f);
        threads.Gain(Wander(dice, 0.2f, 1, 80)).Add(Crackle(dice, loopSeconds, 1500), 0.6f);
        // The film is filtered from a copy of the threads, and must be taken before the next
        // statement narrows the threads themselves.
        const Signal film = Signal(threads).BandPass(Wander(dice, 650, 1100, 3), 4).UnitRms();
        return threads.BandPass(Wander(dice, 2300, 3600, 6), 1.8f)
            .LowPass(7500)
            .UnitRms()
            .Add(film, 0.65f)
            .Soften(6);
    });
}

Clips Rustle(float seconds) {
    const auto recipe = [=](Dice& dice) {
        Signal sheet = Fractures(dice, seconds, 260, 1100, 6000);
        // The layers of Rub are levelled by RMS and those of Fractures by peak, so 0.08 is less
        // faint than it looks.
        sheet.Add(Rub(dice, Paper, seconds, Glide(0.6f, 1.2f, seconds)), 0.08f);
        sheet.Add(Rush(dice, seconds).BandPass(330, 1).Gain(Wander(dice, 0, 1, 30)).UnitPeak(),
                  0.4f);
        return sheet.Gain(Swell(seconds * 0.25f, seconds * 1.2f)).FadeOut(0.02f);
    };
    return Variants({"rustle", {seconds}}, recipe, {.decibels = -2});
}

Clips Tear(float seconds) {
    return Variants({"tear", {seconds}}, [=](Dice& dice) {
        // The rate climbs from 130 to around 420 as the tear gathers speed, and the band in the
        // next step rises with it.
        Signal fibres = Pulses(dice, seconds, Glide(130, About(dice, 420, 0.2f), seconds), 0.8f);
        fibres.BandPass(Glide(1100, 2500, seconds), 1.6f).UnitPeak();
        fibres.Add(Fractures(dice, seconds, 1300, 900, 5500), 1.1f);
        return fibres.Decay(seconds * 6, 0.012f).FadeOut(seconds * 0.2f).Soften(1.2f);
    });
}

Clips Snip() {
    return Variants("snip", [](Dice& dice) {
        const float closing = About(dice, 0.075f, 0.15f);
        // The blades speed up as they close, from half the steady rate to 1.7 times.
        Signal blades = Rub(dice, Blade, closing, Glide(0.5f, 1.7f, closing))
                            .Decay(9, closing * 0.5f)
                            .FadeOut(0.01f)
                            .UnitPeak();
        // Both knocks are timed by the varied closing time, so they land where the rubbing ends,
        // however long it lasted.
        blades.Add(Knock(dice, Metal, 0.22f).Decay(0.13f), 1, closing);
        return blades.Add(Knock(dice, Plastic, 0.55f), 0.9f, closing + 0.002f);
    });
}

Clips Slice(float seconds) {
    return Variants({"slice", {seconds}}, [=](Dice& dice) {
        const float length = About(dice, seconds, 0.15f);
        Signal cut = Fractures(dice, length, 1100, 800, 5200);
        cut.Add(Rub(dice, Chalk, length, Glide(1.5f, 0.7f, length)), 0.09f);
        cut.Decay(length * 3, 0.004f).FadeOut(length * 0.4f);
        return cut.Add(Knock(dice, Cardboard, 0.25f), 0.4f).Soften(1);
    });
}

Clips Chop() {
    return Variants("chop", [](Dice& dice) {
        const float through = About(dice, 0.04f, 0.25f);
        // The fractures outlast the cut by 15 ms and fade over just that stretch: with through at
        // 0.04 they last 0.055 and begin to fade as the knocks fall.
        Signal cut = Fractures(dice, through + 0.015f, 1900, 900, 5500).FadeOut(0.015f).Gain(0.65f);
        cut.Add(Knock(dice, Wood, 0.78f), 1, through);
        return cut.Add(Knock(dice, Metal, 0.25f).Decay(0.08f), 0.12f, through).Soften(1.1f);
    });
}

Clips Crunch(float size) {
    return Variants({"crunch", {size}}, [=](Dice& dice) {
        const float seconds = About(dice, ByRatio(0.07f, 0.32f, size), 0.15f);
        // Larger is lower as well as longer. The crumbs span a sixfold range above this pitch,
        // such as 330 to 1980 Hz.
        const float lowest = ByRatio(1400, 330, size);
        Signal crumbs = Fractures(dice, seconds, ByRatio(420, 900, size), lowest, lowest * 6);
        crumbs.Decay(seconds * 2.6f).FadeOut(seconds * 0.3f);
        crumbs.Add(Tick(dice, lowest * 2.2f, 0.012f), 0.6f);
        return crumbs.Add(Knock(dice, Cardboard, size * 0.7f), 0.35f).Soften(0.8f);
    });
}

}  // namespace Art::Sounds
