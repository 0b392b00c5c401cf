// For making a sound of one's own. A recipe mixes a few layers, drawing from the dice whatever
// should differ between variants; finishing and keeping the result are done for it.
//
//     Clips Cork() {
//         return Variants("cork", [](Dice& dice) {
//             return Tone(0.1f, Glide(300, About(dice, 700), 0.03f), {1, 0.3f})
//                 .Decay(0.09f)
//                 .Add(Tick(dice, 2500), 0.4f);
//         });
//     }
#pragma once

#include <source_location>
#include <string>

#include "Art/sounds/Finish.h"
#include "Art/sounds/Sounds.h"

namespace Art::Sounds {

/// Run on a worker thread after the call that was given it has returned (see
/// `Engine::SoundClip::Later`), so it captures by value whatever it uses.
using Recipe = std::function<Signal(Dice&)>;

/// What a sound is kept under: a name, which need be unique only within its source file, and every
/// number that its recipe depends on. It also seeds the dice, so a sound is always the same.
struct Label {
    Label(const char* name, std::initializer_list<float> numbers = {},
          std::source_location from = std::source_location::current());

    std::string text;
    const char* file;
};

struct Treatment {
    int variants = 4;
    /// Relative to the usual loudness; 0 or less.
    float decibels = 0;
    /// See `Signal::Room`.
    float room = 0.14f;
};

/// Runs the recipe once for each variant, and finishes the results.
Clips Variants(const Label& label, const Recipe& recipe, Treatment treatment = {});

/// How much sound a loop's recipe is to make; three seconds remain once the ends are joined.
inline constexpr float loopSeconds = 3 + loopOverlap;
ClipPtr Loop(const Label& label, const Recipe& recipe, float decibels = 0);

/// Calls `make` unless its clips are still kept. The longest unused go when memory runs short.
Clips Kept(const Label& label, const std::function<Clips()>& make);
/// The memory that the kept clips may take.
inline constexpr size_t keptBytes = 24 << 20;

/// One unfinished knock with a peak of 1, as a layer for a recipe.
Signal Knock(Dice& dice, Matter matter, float size);

}  // namespace Art::Sounds
