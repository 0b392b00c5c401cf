/*
 * Plays the toothpaste scene with simulated fingers and checks where the paste goes. The tests
 * find the touch areas by the names that the scene gives them, hold or slide fingers over them for
 * a set time, and then read the fills, pastaUscita and the cut straight from the Toothpaste.
 * Expected amounts follow from the scene's 150 a second and from the rule that paste is moved,
 * never lost.
 */
#include <fmt/ranges.h>

#include "Scripts/toys/surface/dentifricio/Toothpaste.h"
#include "tests/support/ToyTest.h"

namespace Toys::Dentifricio {
namespace {

struct DentifricioTest : Testing::ToyTest {
    Handle<Toothpaste> tubo;

    void SetUp() override {
        Open("Dentifricio");
        tubo = Find<Toothpaste>();
    }

    Handle<Object> Settore(int i) { return Find("Settore" + std::to_string(i)); }
    void Tieni(int i, double secondi, int dito = 0) {
        Down(Settore(i), dito);
        Wait(secondi);
        Up(dito);
    }
    int Ultimo() const { return static_cast<int>(tubo->settori.size()) - 1; }
};

TEST_F(DentifricioTest, StartsFullWithNothingOutAndOneSectionSqueezedAtATime) {
    ASSERT_EQ(tubo->settori.size(), 8u);
    for (const float s : tubo->settori) EXPECT_EQ(s, 100);
    EXPECT_EQ(tubo->pastaDentro, 800);
    EXPECT_EQ(tubo->materialeDentifricio->GetFloat("_CutOff"), 1);

    // Held at the back, the section flattens, and with every section ahead full the paste comes
    // straight out.
    Down(Settore(2));
    Wait(0.5);
    // Half a second at 150 moves 75, which leaves about 25 in section 2. The tolerance of 3 stands
    // for 0.02 seconds of squeezing.
    const float mossa = 0.5f * tubo->velocitaSgonfio;
    EXPECT_NEAR(tubo->settori[2], 100 - mossa, 3);
    EXPECT_GT(tubo->mesh->BlendWeight(2), 25);
    for (int i = 0; i <= Ultimo(); ++i)
        if (i != 2) {
            EXPECT_EQ(tubo->settori[i], 100) << i;
        }
    EXPECT_NEAR(tubo->pastaUscita, mossa, 3);
    EXPECT_LT(tubo->materialeDentifricio->GetFloat("_CutOff"), 1);
    EXPECT_EQ(tubo->materialeOmbra->GetFloat("_CutOff"),
              tubo->materialeDentifricio->GetFloat("_CutOff"));
    EXPECT_GT(Sounds(), 0);
    Up();
}

TEST_F(DentifricioTest, PasteGoesToTheFirstHollowSectionAheadAndNeverOutWhileOneIsLow) {
    Tieni(Ultimo(), 0.5);
    const float fuori = tubo->pastaUscita;
    const float ultimo = tubo->settori[Ultimo()];
    EXPECT_LT(ultimo, 100);
    // The last section is down to about 25, and 0.3 seconds here push about 45 into it. It ends
    // near 70, still below full, so nothing may come out; a hold much over half a second would
    // fill it and let paste escape.
    Tieni(1, 0.3);
    EXPECT_EQ(tubo->pastaUscita, fuori);
    EXPECT_GT(tubo->settori[Ultimo()], ultimo);
    EXPECT_NEAR(tubo->settori[1] + tubo->settori[Ultimo()], 100 + ultimo, 0.01f);
}

TEST_F(DentifricioTest, AnEmptySectionMovesNothing) {
    // Two seconds could take 300, but the section holds 100 and is empty after about 0.67. The
    // clamp in PremiTubo leaves exactly 0, so the comparison needs no tolerance.
    Tieni(Ultimo(), 2);
    EXPECT_EQ(tubo->settori[Ultimo()], 0);
    const float fuori = tubo->pastaUscita;
    Tieni(Ultimo(), 0.3);
    EXPECT_EQ(tubo->pastaUscita, fuori);
}

TEST_F(DentifricioTest, AFingerOnOneSectionSqueezesOnlyThatOneAndASecondFingerOffTheTubeNone) {
    Down(Settore(3), 0);
    Down({0.9f, 0.05f}, 1);
    Wait(0.4);
    for (int i = 0; i <= Ultimo(); ++i)
        if (i != 3) {
            EXPECT_EQ(tubo->settori[i], 100) << i;
        }
    Up(1);
    // Slid off the tube, it squeezes nothing more.
    Move({0.95f, 0.5f}, 0.2, 0);
    // Read only after the slide, as the finger may still squeeze during its first part. Even 0.6
    // seconds in all would take about 90 of the 100, so the section still has paste to lose and an
    // unchanged fill means something.
    const float dopo = tubo->settori[3];
    Wait(0.3);
    EXPECT_EQ(tubo->settori[3], dopo);
    Up(0);
}

TEST_F(DentifricioTest, NearlyEmptyTheViewSwingsAwayOnceAndComesBackToAFullTube) {
    const float xVista = tubo->telecamera->Position().x;
    float fuori = 0;
    int ricariche = 0;
    // Drawn from the crimp to the nozzle, over and over, as one empties a tube.
    for (int giro = 0; giro < 30 && ricariche == 0; ++giro) {
        Down(Settore(0));
        // ... and held at the nozzle.
        for (int passo = 1; passo <= Ultimo() + 40 && ricariche == 0; ++passo) {
            if (passo <= Ultimo())
                Move(Settore(passo), 0.5);
            else
                Step();
            if (tubo->isRecharging) {
                Step(6);
                Shot("via");
                // It runs once: squeezing on while it runs starts no other.
                EXPECT_TRUE(WaitUntil([&] { return tubo->pastaUscita < fuori; }, 1));
                ++ricariche;
            }
            // Keeps the amount from before the refill, so that a drop below it can only come from
            // ResetTubo.
            fuori = tubo->pastaUscita;
        }
        Up();
    }
    ASSERT_EQ(ricariche, 1) << tubo->pastaUscita << " "
                            << fmt::format("{}", fmt::join(tubo->settori, ","));
    // The flag clears as the swing back starts, so the wait after it has to outlast the 0.3
    // seconds of that move.
    EXPECT_TRUE(WaitUntil([&] { return !tubo->isRecharging; }, 2));
    Wait(0.5);
    EXPECT_NEAR(tubo->telecamera->Position().x, xVista, 0.001f);
    // The finger may have squeezed the new tube before it was lifted; 0.05 of the cut allows for
    // 40 of the 800 being out.
    EXPECT_NEAR(tubo->materialeDentifricio->GetFloat("_CutOff"), 1, 0.05f);
    float dentro = 0;
    for (const float s : tubo->settori) dentro += s;
    // For the same reason the sections need not all be full, but with what came out they must
    // still add up to one tube.
    EXPECT_NEAR(dentro + tubo->pastaUscita, 800, 0.01f);
}

}  // namespace
}  // namespace Toys::Dentifricio
