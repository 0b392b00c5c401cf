// Bodies that ring when they are struck or rolled on.

#include <array>

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

/// A figure for the smallest and for the largest size.
struct BySize {
    float small;
    float large;

    float At(float size) const { return ByRatio(small, large, size); }
};

/// How a matter rings.
struct Body {
    /// The lowest mode, and how long it lasts.
    BySize hertz;
    BySize seconds;
    std::array<float, 8> ratios;
    /// How much sooner the upper modes die, and how much weaker they start, as powers of the ratio.
    float damping;
    float dullness;
    /// The click of contact.
    float clickHertz;
    float click;
    /// The countless modes that are too close to tell apart, as a short burst of noise.
    float grain;
    /// Hard bodies are never quite symmetric, so each mode has a twin that beats with it.
    bool shimmers = false;
};

const Body& BodyOf(Matter matter) {
    // clang-format off
    static constexpr Body bodies[]{
        /* Wood */      {{1900, 210}, {0.05f, 0.17f},  {1, 1.58f, 2.31f, 2.76f, 3.9f, 5.4f, 6.9f, 8.9f},    0.65f, 0.55f, 3200, 0.35f, 0.3f},
        /* Glass */     {{4200, 800}, {0.14f, 0.8f},   {1, 1.52f, 2.32f, 2.83f, 4.25f, 5.42f, 6.63f, 9.4f}, 0.7f,  0.6f,  7000, 0.3f,  0.08f, true},
        /* Metal */     {{3100, 270}, {0.25f, 1.1f},   {1, 1.59f, 2.14f, 2.76f, 4.07f, 5.4f, 6.8f, 8.93f},  0.45f, 0.35f, 5500, 0.3f,  0.15f, true},
        /* Plastic */   {{2500, 340}, {0.028f, 0.09f}, {1, 1.43f, 1.97f, 2.6f, 3.4f, 4.5f, 5.8f, 7.3f},     0.4f,  0.35f, 4200, 0.5f,  0.35f},
        /* Ceramic */   {{3300, 640}, {0.07f, 0.32f},  {1, 1.72f, 2.33f, 3.05f, 3.9f, 4.9f, 6.1f, 7.4f},    0.55f, 0.45f, 5500, 0.4f,  0.15f},
        /* Stone */     {{2900, 380}, {0.024f, 0.06f}, {1, 1.31f, 1.74f, 2.2f, 2.85f, 3.6f, 4.7f, 6.2f},    0.2f,  0.3f,  4000, 0.55f, 0.6f},
        /* Rubber */    {{560, 125},  {0.06f, 0.2f},   {1, 1.6f, 2.2f, 2.9f, 3.6f, 4.4f, 5.3f, 6.5f},       0.55f, 1.4f,  1300, 0.16f, 0.1f},
        /* Cardboard */ {{620, 140},  {0.045f, 0.12f}, {1, 1.35f, 1.8f, 2.4f, 3.1f, 4.3f, 5.9f, 7.7f},      0.4f,  0.6f,  2000, 0.3f,  0.65f},
        /* Soft */      {{330, 105},  {0.05f, 0.13f},  {1, 1.4f, 1.9f, 2.5f, 3.2f, 4.1f, 5.2f, 6.4f},       0.7f,  1.5f,  800,  0.14f, 0.55f},
    };
    // clang-format on
    return bodies[static_cast<int>(matter)];
}

/// Where a body is struck decides how strongly each mode answers, so no two knocks are alike.
std::vector<Mode> ModesOf(Dice& dice, const Body& body, float size) {
    const float lowest = About(dice, body.hertz.At(size), 0.04f);
    std::vector<Mode> modes;
    for (const float ratio : body.ratios) {
        const Mode mode{
            About(dice, lowest * ratio, 0.02f),
            About(dice, body.seconds.At(size), 0.15f) * std::pow(ratio, -body.damping),
            dice.Range(ratio == 1 ? 0.8f : 0.3f, 1.0f) * std::pow(ratio, -body.dullness)};
        modes.push_back(mode);
        if (body.shimmers)
            modes.push_back(
                {mode.hertz + dice.Range(3.0f, 14.0f), mode.seconds * 0.8f, mode.gain * 0.45f});
    }
    return modes;
}

/// Knocks at random, the later ones weaker. A few are made and reused, which the ear cannot tell.
Signal Tumble(Dice& dice, Matter matter, float size, int knocks, float seconds) {
    std::array<Signal, 5> pieces;
    for (Signal& piece : pieces) piece = Knock(dice, matter, size + dice.Range(-0.13f, 0.1f));
    Signal sound = pieces.back();
    for (int i = 1; i < knocks; ++i) {
        const float late =
            (static_cast<float>(i) + dice.Range(-0.5f, 0.5f)) / static_cast<float>(knocks);
        const float strength = dice.Range(0.4f, 1.0f) * std::exp(-2.2f * late);
        sound.Add(pieces[i % pieces.size()], strength, seconds * late * (0.4f + 0.6f * late));
    }
    return sound;
}

float Number(Matter matter) {
    return static_cast<float>(matter);
}

}  // namespace

Signal Knock(Dice& dice, Matter matter, float size) {
    const Body& body = BodyOf(matter);
    const float hertz = body.hertz.At(size);
    const float grainSeconds = std::min(body.seconds.At(size) * 0.7f, 0.09f);
    const Signal grain = Hiss(dice, grainSeconds)
                             .Decay(grainSeconds)
                             .HighPass(hertz * 0.7f)
                             .LowPass(Glide(body.clickHertz * 1.5f, hertz * 2, grainSeconds))
                             .UnitPeak();
    // The table underneath answers too, and the more so to a heavy thing.
    const float table = About(dice, ByRatio(310, 120, size));
    const Signal thud = Ring({{table, 0.06f}, {table * 1.7f, 0.04f, 0.6f}});

    Signal knock = Ring(ModesOf(dice, body, size)).UnitPeak();
    knock.Add(grain, body.grain).Add(thud, ByRatio(0.04f, 0.16f, size));
    return knock.Add(Tick(dice, body.clickHertz * ByRatio(1.2f, 0.7f, size)), body.click)
        .UnitPeak();
}

Clips Impact(Matter matter, float size) {
    return Variants({"impact", {Number(matter), size}},
                    [=](Dice& dice) { return Knock(dice, matter, size).Soften(1.2f); });
}

Clips Clatter(Matter matter, float size) {
    const auto recipe = [=](Dice& dice) {
        return Tumble(dice, matter, size, dice.Range(8, 12), ByRatio(0.22f, 0.65f, size))
            .Soften(1.2f);
    };
    return Variants({"clatter", {Number(matter), size}}, recipe, {.variants = 3, .room = 0.22f});
}

Clips Rattle(Matter matter, float size) {
    return Variants({"rattle", {Number(matter), size}}, [=](Dice& dice) {
        const Signal container = Knock(dice, Plastic, 0.75f);
        return Tumble(dice, matter, size, 14, 0.11f).Add(container, 0.35f, 0.004f).Soften(1.5f);
    });
}

Clips Shaken(Matter matter, int shakes, float seconds) {
    return Variants({"shaken", {Number(matter), float(shakes), seconds}}, [=](Dice& dice) {
        Signal shaking(seconds);
        for (int i = 0; i < shakes; ++i) {
            // The ball hits one end and then the other, the second blow softer.
            const float at = seconds * i / shakes + dice.Range(0.0f, 0.015f);
            shaking.Add(Knock(dice, matter, 0.3f + dice.Range(-0.05f, 0.05f)), 1, at);
            shaking.Add(Knock(dice, Plastic, 0.7f), 0.3f, at + 0.004f);
            shaking.Add(Tumble(dice, matter, 0.15f, 3, 0.05f), 0.35f, at + 0.01f);
        }
        return shaking.Soften(1.5f);
    });
}

Clips Shatter(Matter matter) {
    const auto recipe = [=](Dice& dice) {
        Signal crack = Crackle(dice, 0.25f, Glide(9000, 200, 0.1f)).BandPass(3800, 0.7f);
        crack.Decay(0.3f).UnitPeak().Add(Knock(dice, Stone, 0.7f), 0.6f);
        crack.Add(Tumble(dice, matter, 0.42f, 5, 0.12f), 0.5f);
        crack.Add(Tumble(dice, matter, 0.2f, 12, 0.5f), 0.4f, 0.04f);
        return crack.Add(Tumble(dice, matter, 0.05f, 12, 0.5f), 0.2f, 0.15f)
            .LowPass(10000)
            .Soften(1.2f);
    };
    return Variants({"shatter", {Number(matter)}}, recipe, {.variants = 3});
}

Clips Bell(int note) {
    const auto recipe = [hertz = NoteHertz(static_cast<float>(note))](Dice& dice) {
        // The modes of a thin dome, as ratios, each with a twin.
        static constexpr Mode dome[]{{1, 1.5f, 1},        {2.02f, 0.7f, 0.2f}, {2.68f, 0.9f, 0.5f},
                                     {4.93f, 0.4f, 0.3f}, {7.6f, 0.2f, 0.16f}, {10.7f, 0.1f, 0.1f}};
        std::vector<Mode> modes;
        for (const Mode& mode : dome) {
            const float gain = About(dice, mode.gain, 0.3f);
            modes.push_back({hertz * mode.hertz, mode.seconds, gain});
            modes.push_back(
                {hertz * mode.hertz + dice.Range(2.5f, 6.0f), mode.seconds, gain * 0.35f});
        }
        return Ring(modes).UnitPeak().Add(Knock(dice, Plastic, 0.1f), 0.3f);
    };
    return Variants({"bell", {static_cast<float>(note)}}, recipe, {.variants = 3, .room = 0});
}

ClipPtr Chime(int note) {
    const auto recipe = [hertz = NoteHertz(static_cast<float>(note))](Dice& dice) {
        Signal bar = Ring({{hertz, 1.3f},
                           {hertz + 1.8f, 1.1f, 0.3f},
                           {hertz * 2, 0.7f, 0.16f},
                           {hertz * 2.76f, 0.45f, 0.22f},
                           {hertz * 5.4f, 0.18f, 0.1f},
                           {hertz * 8.93f, 0.07f, 0.05f}});
        return bar.Decay(20, 0.002f).Add(Knock(dice, Wood, 0.4f), 0.16f);
    };
    return Variants({"chime", {static_cast<float>(note)}}, recipe, {.variants = 1}).front();
}

namespace {

/// The modes of a thick bowl, as ratios; each sounds with a twin a few hertz away, and the two
/// beat as a bowl's hum does.
constexpr Mode bowl[]{{1, 9, 1}, {2.76f, 4.5f, 0.42f}, {5.15f, 2.2f, 0.18f}, {8.2f, 1, 0.07f}};

}  // namespace

ClipPtr BowlStrike(int note) {
    const auto recipe = [hertz = NoteHertz(static_cast<float>(note))](Dice& dice) {
        std::vector<Mode> modes;
        for (const Mode& mode : bowl) {
            const float gain = About(dice, mode.gain, 0.15f);
            modes.push_back({hertz * mode.hertz, mode.seconds, gain});
            modes.push_back(
                {hertz * mode.hertz + dice.Range(1.5f, 3.5f), mode.seconds, gain * 0.6f});
        }
        // The padded head gives a dull thud and no click.
        Signal knock = Knock(dice, Matter::Soft, 0.5f).LowPass(900);
        return Ring(modes).UnitPeak().Add(knock, 0.25f).Resize(6).FadeOut(2);
    };
    return Variants({"bowl strike", {static_cast<float>(note)}}, recipe,
                    {.variants = 1, .room = 0.1f})
        .front();
}

ClipPtr BowlSong(int note) {
    const auto recipe = [hertz = NoteHertz(static_cast<float>(note))](Dice& dice) {
        // Whole cycles over the loop's three seconds, so that the ends join without a seam.
        const auto whole = [](float value) { return std::round(value * 3) / 3; };
        Signal song(loopSeconds);
        for (const Mode& mode : bowl) {
            const float f = whole(hertz * mode.hertz);
            const float beat = whole(dice.Range(1.3f, 2.7f));
            song.Add(Tone(loopSeconds, f), mode.gain);
            song.Add(Tone(loopSeconds, f + beat), mode.gain * 0.7f);
        }
        // The mallet's leather on the rim, a breath under the tone.
        song.Add(Rush(dice, loopSeconds).BandPass(hertz * 2.76f, 6).UnitPeak(), 0.04f);
        return song.Gain(Wander(dice, 0.85f, 1, 0.7f));
    };
    return Loop({"bowl song", {static_cast<float>(note)}}, recipe, -2);
}

ClipPtr Rolling(Matter floor, float size) {
    return Loop({"rolling", {Number(floor), size}}, [=](Dice& dice) {
        // The ball meets the floor's roughness as a stream of tiny knocks, and is too large to
        // feel the finest of them.
        const float finest = ByRatio(2600, 420, size);
        Signal floorboards = Crackle(dice, loopSeconds, Wander(dice, 300, 1100, 9));
        floorboards.Resonate(ModesOf(dice, BodyOf(floor), 0.55f + size * 0.45f))
            .LowPass(finest)
            .UnitRms();
        const Signal rumble =
            Rush(dice, loopSeconds).BandPass(ByRatio(420, 95, size), 1.3f).UnitRms();
        const Signal dust =
            Crackle(dice, loopSeconds, 2500).BandPass(finest * 1.6f, 0.9f).UnitRms();

        // No ball is quite round: it swells once a turn.
        const float turns = std::round(ByRatio(21, 9, size)) / (loopSeconds - loopOverlap);
        const auto wobble = [turns](float t) {
            return 1 + 0.22f * std::sin(2 * Engine::pi * turns * t);
        };
        return floorboards.Add(rumble, 0.9f).Add(dust, 0.13f).Gain(wobble);
    });
}

}  // namespace Art::Sounds
