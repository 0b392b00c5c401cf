/*
 * Plays the snow blower toy through simulated touches and checks where the blower goes, how much
 * of the mask reads as cleared, and how many sounds are heard. The fixture opens the toy and holds
 * every test back until `canTap` is set, so the bodies begin with the blower ready to be driven.
 */
#include "Scripts/toys/surface/spazzaneve/ControllerSnowBlower.h"
#include "tests/support/ToyTest.h"

namespace Toys::SpazzaNeve {
namespace {

struct SpazzaNeveTest : Testing::ToyTest {
    Handle<ControllerSnowBlower> gioco;

    void SetUp() override {
        Open("SpazzaNeve");
        gioco = Find<ControllerSnowBlower>();
        ASSERT_TRUE(WaitUntil([&] { return gioco->canTap; }, 4));
    }
    Vec3 Macchina() const { return gioco->snowBlower->Position(); }
    float Sgombro() const { return gioco->scriptDisegno->PercentualeNero(); }
    bool BottoneVisto() const { return gioco->bottoneInneva->Owner().IsActive(); }
    static Vec3 Cortile(float x, float z) { return {x, 0, z}; }
};

TEST_F(SpazzaNeveTest, ItDrivesInClearingATrackAndStandingStillBitesNothing) {
    EXPECT_NEAR(Length(Macchina() - gioco->posizioneSnowBlower->Position()), 0, 0.01f);
    EXPECT_GT(Sgombro(), 0.01f);
    EXPECT_FALSE(BottoneVisto());
    // Standing still it finds nothing new to clear: no puff, no sound, no slowing down.
    Wait(0.5);
    // Counting starts after half a second, longer than one measuring interval plus one spell of
    // slow driving (0.2 + 0.2 s), so the last bite of the drive in has worn off.
    const int prima = Sounds();
    Wait(1);
    EXPECT_EQ(Sounds(), prima);
    EXPECT_EQ(gioco->velocitaSnowBlower, gioco->velocitaSnowBlowerMassimo);
}

TEST_F(SpazzaNeveTest, AFingerDrivesItFromCornerToCornerUntilItMaySnowAgain) {
    // Up and down the yard in lanes, from one side to the other, and round the rim at last.
    std::vector<Vec3> corsie;
    // Six lanes, from -3.5 to 3.5; the bound of 3.6 keeps rounding from dropping the last.
    for (float x = -3.5f; x <= 3.6f; x += 1.4f)
        for (const float z : {-6.0f, 6.0f}) corsie.push_back(Cortile(x, z));
    Down(corsie.front());
    int morsi = 0;
    for (const Vec3& punto : corsie) {
        Move(punto, 0.05);
        const int prima = Sounds();
        // The result is ignored: a point not reached in ten seconds gives way to the next. The
        // lane ends lie outside `area`, at z = 6 against its 5.2.
        WaitUntil([&] { return Length(Macchina() - punto) < 0.6f; }, 10);
        morsi += Sounds() - prima;
        if (BottoneVisto()) break;
    }
    for (const Vec3& angolo :
         {Cortile(-3.6f, 6.1f), Cortile(3.6f, 6.1f), Cortile(3.6f, -6.1f), Cortile(-3.6f, -6.1f)}) {
        if (BottoneVisto()) break;
        Move(angolo, 0.05);
        WaitUntil([&] { return Length(Macchina() - angolo) < 0.6f; }, 10);
    }
    Up();
    EXPECT_GT(morsi, 10);
    ASSERT_TRUE(WaitUntil([&] { return BottoneVisto(); }, 1)) << Sgombro();
    EXPECT_GT(Sgombro(), gioco->sogliaAreaCompletata + 0.06f);
    EXPECT_GT(Vibrations(), 10);

    Wait(0.6);
    Tap(gioco->bottoneInneva->Owner());
    EXPECT_TRUE(gioco->isInnevando);
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isInnevando; }, 3));
    Wait(0.5);
    EXPECT_LT(Sgombro(), 0.05f);
    EXPECT_FALSE(BottoneVisto());
}

TEST_F(SpazzaNeveTest, ItNeverLeavesTheYardAndStopsShortOfTheFinger) {
    // Even at the slow 2 units a second, six seconds cover 12 units, more than the 9.6 from the
    // arrival point to the far corner of `area`, so the limit is really met.
    Down(Cortile(20, 30));
    Wait(6);
    EXPECT_TRUE(gioco->area.IsPositionInside(Macchina()));
    Up();

    // Within the stopping distance it turns to the finger but stays where it is.
    const Vec3 qui = Macchina();
    Down(qui + Vec3(0.15f, 0, 0));
    Wait(1);
    Up();
    EXPECT_NEAR(Length(Macchina() - qui), 0, 1e-4f);
    // Above 0.9 means facing within about 26 degrees of the finger.
    EXPECT_GT(Dot(gioco->snowBlower->Forward(), Axis::right), 0.9f);
}

TEST_F(SpazzaNeveTest, OnlyTheFingerThatPressedDrivesIt) {
    const Vec3 qui = Macchina();
    // Held this close, the first finger asks for no driving, so a shift could only come from the
    // second.
    Down(qui + Vec3(0, 0, 0.1f), 0);
    Down(Cortile(3, 5), 1);
    Move(Cortile(-3, 5), 0.6, 1);
    Wait(1);
    EXPECT_LT(Length(Macchina() - qui), 0.01f);
    Up(0);
    // Still down from before, the second finger must not inherit the blower.
    Move(Cortile(3, 5), 0.6, 1);
    EXPECT_LT(Length(Macchina() - qui), 0.01f);
    Up(1);
}

}  // namespace
}  // namespace Toys::SpazzaNeve
