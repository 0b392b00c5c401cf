// Held tones, made to be looped and repitched by a toy.

#include "Art/sounds/Workshop.h"

namespace Art::Sounds {

ClipPtr Pad(int note) {
    return Loop({"pad", {static_cast<float>(note)}}, [note](Dice& dice) {
        // Whole cycles in the three seconds of the loop, for every layer, so that the seam cannot
        // be heard; a third of a hertz away from the note is far below what an ear can tell.
        const auto cycles = [](float hertz) { return std::round(hertz * 3) / 3; };
        const float root = cycles(NoteHertz(static_cast<float>(note)));
        const std::initializer_list<float> warm = {1.0f, 0.5f, 0.3f, 0.18f, 0.1f, 0.06f, 0.03f};
        // Three voices a little apart beat slowly against each other, as an ensemble does.
        Signal pad = Tone(loopSeconds, root, warm).UnitRms();
        pad.Add(Tone(loopSeconds, root + 1 / 3.0f, warm).UnitRms(), 0.7f);
        pad.Add(Tone(loopSeconds, root - 2 / 3.0f, warm).UnitRms(), 0.6f);
        pad.Add(Tone(loopSeconds, root / 2, {1, 0.2f}).UnitRms(), 0.45f);
        pad.Add(Tone(loopSeconds, root * 2, {1}).UnitRms(), 0.12f);
        pad.LowPass(root * 7, 0.9f).Add(Rush(dice, loopSeconds).BandPass(root * 4, 2).UnitRms(), 0.02f);
        return pad.Room(dice, 0.2f).Soften(4);
    });
}

}  // namespace Art::Sounds
