/*
 * Plays the burning toy through simulated touches and checks the mask, the letter's number and the
 * flame. One test burns a whole sheet and follows the change of letters, one checks that separate
 * touches leave separate marks, and one sends a touch too short to light.
 */
#include "Engine/input/InputFeed.h"
#include "Scripts/toys/surface/brucialettera/ControllerFire.h"
#include "tests/support/ToyTest.h"

namespace Toys::BruciaLettera {
namespace {

struct BruciaLetteraTest : Testing::ToyTest {
    Handle<ControllerFire> gioco;

    void Apri(int lettera) {
        Open("BruciaLettera", lettera);
        gioco = Find<ControllerFire>();
        Wait(0.1);
    }
    float Bruciato() const { return gioco->scriptCheDisegna->PercentualeNero(); }
    static Vec3 SulFoglio(float x, float z) { return {x, 0.4f, z}; }
};

TEST_F(BruciaLetteraTest, FiveStripesBurnTheLastLetterAndTheFirstArrivesWholeUnderAHeldFinger) {
    Apri(3);
    ASSERT_EQ(gioco->numeroLettera, 3);
    float z = -3.3f;
    Down(SulFoglio(-2, z));
    // Each turn shifts to the next column, then crosses the sheet to the other end. The columns
    // are 1 apart and the brush is 2.3 wide, so the stripes overlap.
    for (const float x : {-2, -1, 0, 1, 2}) {
        EXPECT_FALSE(gioco->isResetting);
        Move(SulFoglio(x, z), 0.2);
        Move(SulFoglio(x, z = -z), 1);
    }
    ASSERT_TRUE(WaitUntil([&] { return gioco->isResetting; }, 4)) << Bruciato();
    // Checks that fall inside the reset must not begin another.
    gioco->sogliaControlloBruciato = 0.2f;
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isResetting; }, 2));
    Wait(1.5);

    EXPECT_EQ(gioco->numeroLettera, 0);
    EXPECT_EQ(gioco->carta->Position().z, 0);
    EXPECT_FALSE(gioco->IsAccesa());
    EXPECT_LT(Bruciato(), 0.06f);
    EXPECT_GT(Sounds(), 3);
    EXPECT_GT(Vibrations(), 0);

    Up();
    Drag(SulFoglio(-1, 0), SulFoglio(1, 0));
    EXPECT_GT(Bruciato(), 0.1f);
}

TEST_F(BruciaLetteraTest, ThePaperBurnsOnlyWhereTheFlameHasBeenEvenAfterItHasGoneCold) {
    Apri(0);
    // Longer than the 4 s of embers, so the mask is no longer being drawn and the first press has
    // to wake it.
    Wait(5);
    for (const float z : {-2.5f, 2.5f}) {
        Down(SulFoglio(1.2f, z));
        Wait(0.2);
        Up();
    }
    Wait(1);
    const Image& maschera = gioco->scriptCheDisegna->CopiaRenderTextureInTextureControllo();
    // The pixels fit a copy of 32 by 32: x = 1.2 gives (1.2 / 5 + 0.5) * 32 = 23.7, and z = -2.5
    // and 2.5 give 4.6 and 27.4. Row 16 lies between the two touches, and column 8 mirrors 23.
    EXPECT_EQ(maschera.At(23, 4).r, 255);
    EXPECT_EQ(maschera.At(23, 27).r, 255);
    EXPECT_EQ(maschera.At(23, 16).r, 0);
    EXPECT_EQ(maschera.At(8, 4).r, 0);
}

TEST_F(BruciaLetteraTest, ATouchWithinOneFrameLeavesNoFlame) {
    Apri(0);
    InputFeed::FingerDown(0, {200, 400});
    // Lifted with no frame in between, so the release must stop the lighting that the press put
    // off.
    InputFeed::FingerUp(0);
    Wait(0.2);
    EXPECT_FALSE(gioco->IsAccesa());
}

}  // namespace
}  // namespace Toys::BruciaLettera
