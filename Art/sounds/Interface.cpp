// The app's own voice: small wooden bars and chimes, all from the pentatonic scale on C, so that
// any two that overlap agree.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {
namespace {

/// A tuned wooden bar under a felt mallet.
Signal Bar(Dice& dice, float note, float seconds) {
    const float hertz = NoteHertz(note);
    // The upper partials are not whole multiples of the note, as in a struck bar, and ring more
    // briefly the higher they are, so the tone soon clears to its fundamental.
    Signal bar = Ring({{hertz, seconds},
                       {hertz * 2.01f, seconds * 0.5f, About(dice, 0.12f, 0.4f)},
                       {hertz * 3.98f, seconds * 0.3f, About(dice, 0.26f, 0.3f)},
                       {hertz * 9.2f, seconds * 0.1f, 0.07f}});
    return bar.Decay(20, 0.001f).Add(Knock(dice, Wood, 0.55f).LowPass(2800), 0.35f);
}

Clips TwoNotes(const char* name, float first, float second, float seconds) {
    const auto recipe = [=](Dice& dice) {
        Signal notes = Bar(dice, first, seconds * 0.7f).Gain(0.75f);
        const Signal answer = Bar(dice, second, seconds);
        // The second note enters while the first still rings: for 0.26 seconds, after some 68 ms
        // of a note given 182 ms.
        return notes.Add(answer, 1, About(dice, seconds * 0.26f));
    };
    return Variants(name, recipe, {.variants = 3, .decibels = -3});
}

}  // namespace

Clips Tap() {
    const auto recipe = [](Dice& dice) {
        const Signal bounce = Bubble(About(dice, 330, 0.05f), 0.06f, 0.7f);
        return Bar(dice, 79, 0.085f).Add(bounce, 0.5f);
    };
    return Variants("tap", recipe, {.decibels = -3});
}

Clips Appear() {
    // Rises from 72 to 79, whereas Disappear and Refuse fall.
    return TwoNotes("appear", 72, 79, 0.26f);
}

Clips Disappear() {
    return TwoNotes("disappear", 76, 69, 0.24f);
}

Clips Refuse() {
    return TwoNotes("refuse", 60, 57, 0.32f);
}

Clips Success() {
    static constexpr int tunes[][4]{{72, 76, 79, 84}, {72, 79, 84, 88}, {76, 79, 81, 84}};
    // The recipe counts its own calls to play each tune once. The counter does not wrap, so it may
    // be run at most once per row, which is why the number of variants is taken from tunes.
    const auto recipe = [next = 0](Dice& dice) mutable {
        Signal flourish = Bar(dice, 60, 0.7f).Gain(0.1f);
        float at = 0;
        for (const int note : tunes[next++]) {
            // Each note is 0.085 louder than the one before, from 0.7 to 0.955, because its start
            // time is added to its weight.
            flourish.Add(Signal(Chime(note)->Samples()), 0.7f + at, at);
            flourish.Add(Bar(dice, static_cast<float>(note), 0.25f), 0.06f, at);
            at += 0.085f;
        }
        return flourish;
    };
    return Variants("success", recipe, {.variants = std::size(tunes), .room = 0});
}

Clips Sparkle() {
    const auto recipe = [](Dice& dice) {
        static constexpr float notes[]{96, 98, 100, 103, 105, 108, 110};
        const auto glint = [&dice] {
            const float hertz = NoteHertz(notes[dice.Range(0, static_cast<int>(std::size(notes)))]);
            // Two partials 7 Hz apart beat seven times a second, which makes the glint shimmer.
            return Ring({{hertz, 0.4f}, {hertz + 7, 0.3f, 0.4f}, {hertz * 2.76f, 0.1f, 0.2f}})
                .Decay(20, 0.001f);
        };
        // The grains thin out from 55 to 14 a second. The extra glint ensures that something
        // sounds at the very start, wherever the grains fall.
        return Grains(dice, 0.4f, Glide(55, 14, 0.3f), glint).Decay(2.5f).Add(glint(), 0.6f);
    };
    return Variants("sparkle", recipe, {.variants = 3, .decibels = -4, .room = 0.3f});
}

}  // namespace Art::Sounds
