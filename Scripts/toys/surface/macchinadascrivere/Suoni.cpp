/*
 * Synthesizes the machine's sounds from recipes, which mix knocks, noises and rings, using gains
 * and delays in seconds to place the layers. Variants then turns each recipe into clips. The key,
 * space and return recipes share Scatto, so the carriage's step sounds alike in all three.
 */
#include "Scripts/toys/surface/macchinadascrivere/Suoni.h"

#include "Art/sounds/Workshop.h"

namespace Toys::MacchinaDaScrivere {
namespace {

using namespace Art::Sounds;

/// The escapement letting the carriage on by one letter.
Signal Scatto(Dice& dice) {
    return Ring({{About(dice, 1900), 0.03f},
                 {About(dice, 3300), 0.025f, 0.7f},
                 {About(dice, 5200), 0.015f, 0.4f}})
        .UnitPeak()
        .Add(Tick(dice, 3000), 0.7f);
}

Signal Cricchetto(Dice& dice, float secondi, const Control& denti) {
    return Pulses(dice, secondi, denti, 0.08f)
        .Resonate({{880, 0.02f}, {2100, 0.014f, 0.9f}, {3700, 0.01f, 0.5f}})
        .UnitPeak();
}

}  // namespace

Clips SuoniBattuta() {
    const auto ricetta = [](Dice& dice) {
        // Drawn once, so the blow and the escapement shift together: with 0.028 s the blow starts
        // then and the escapement at 0.083 s.
        const float volo = About(dice, 0.028f, 0.2f);
        Signal colpo = Hiss(dice, 0.06f).BandPass(About(dice, 2300), 0.8f).Decay(0.05f).UnitPeak();
        colpo.Add(Knock(dice, Wood, 0.7f), 0.7f)
            .Add(Ring({{About(dice, 1250), 0.11f}, {About(dice, 2870), 0.09f, 0.6f}}).UnitPeak(),
                 0.16f);
        return Knock(dice, Plastic, 0.6f)
            .Gain(0.35f)
            .Add(colpo, 1, volo)
            .Add(Scatto(dice), 0.22f, volo + 0.055f)
            .LowPass(8000)
            .Soften(1.2f);
    };
    return Variants("battuta", ricetta, {.variants = 6});
}

Clips SuoniSpazio() {
    const auto ricetta = [](Dice& dice) {
        return Knock(dice, Wood, 0.9f)
            .Add(Knock(dice, Rubber, 0.6f), 0.5f)
            .Add(Scatto(dice), 0.3f, 0.06f);
    };
    return Variants("spazio", ricetta, {.decibels = -2});
}

Clips SuoniRitorno() {
    const auto ricetta = [](Dice& dice) {
        const float nota = NoteHertz(96);
        // The second partial is 3 Hz above the first, so the two beat three times a second as the
        // bell rings. The ratchet runs from 0.05 to 0.39 s, ending just before the knock at 0.4.
        return Ring({{nota, 1.7f},
                     {nota + 3, 1.5f, 0.5f},
                     {nota * 2.42f, 0.5f, 0.35f},
                     {nota * 4.1f, 0.2f, 0.15f}})
            .UnitPeak()
            .Gain(0.6f)
            .Add(Tick(dice, 4000), 0.4f)
            .Add(Cricchetto(dice, 0.34f, Glide(45, 95, 0.25f)), 0.45f, 0.05f)
            .Add(Knock(dice, Wood, 0.85f), 0.9f, 0.4f)
            .Add(Scatto(dice), 0.35f, 0.405f);
    };
    return Variants("ritorno", ricetta, {.variants = 3});
}

ClipPtr SuonoInserimento() {
    const auto ricetta = [](Dice& dice) {
        Signal carta = Rush(dice, 0.5f).BandPass(3200, 0.7f).Gain(Swell(0.15f, 0.5f)).UnitPeak();
        return Cricchetto(dice, 0.4f, Glide(30, 18, 0.4f)).Add(carta, 0.45f);
    };
    // A single variant is asked for and taken from the list, which must therefore hold at least
    // one clip.
    return Variants("inserimento", ricetta, {.variants = 1, .decibels = -3}).front();
}

}  // namespace Toys::MacchinaDaScrivere
