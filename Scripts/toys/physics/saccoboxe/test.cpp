/*
 * Plays the toy through simulated touches and checks the swing, the cooldown, the swipes, the
 * frozen time and the layout. SetUp opens the toy by the name it is registered under and finds its
 * SaccoBoxe, whose public fields the tests read. Touch points are given from the bag's current
 * middle, since it may still be swinging.
 */
#include "Engine/scene/Time.h"
#include "Scripts/toys/physics/saccoboxe/SaccoBoxe.h"
#include "tests/support/ToyTest.h"

namespace Toys::SaccoBoxe {
namespace {

struct SaccoBoxeTest : Testing::ToyTest {
    Handle<SaccoBoxe> gioco;

    void SetUp() override {
        Open("SaccoBoxe");
        gioco = Find<SaccoBoxe>();
        Wait(0.5);
    }

    Vec3 Centro() const { return gioco->centroSacco->Position(); }
    Body& Sacco() const { return *gioco->astaNuova; }
};

TEST_F(SaccoBoxeTest, ATapEitherSideOfCentreSwingsTheBagOppositeWaysAndCounts) {
    struct Caso {
        float lato;
        float segno;
    };
    int pugni = 0;
    for (const Caso caso : {Caso{0.25f, 1}, Caso{-0.25f, -1}}) {
        // Stopped first, so that the sign read below comes from this blow and not from the one
        // before.
        Sacco().SetSpin({});
        const int suoni = Sounds(), vibrazioni = Vibrations();
        // The bag's radius is 0.42, so 0.45 towards the viewer is just in front of the leather.
        Tap(Centro() + Vec3(caso.lato, 0, 0.45f));
        ++pugni;
        const Vec3 giro = Sacco().Spin();
        EXPECT_GT(giro.z * caso.segno, 0) << caso.lato;
        // Capped, in the blow's own direction.
        EXPECT_LE(Length(giro), gioco->velocitaAngolareMassima + 1e-3f);
        EXPECT_GT(giro.x, 0);
        EXPECT_EQ(gioco->numPugni, pugni);
        EXPECT_EQ(gioco->scrittaPugni->text, std::to_string(pugni));
        EXPECT_GT(Sounds(), suoni);
        EXPECT_GT(Vibrations(), vibrazioni);
        Wait(1.5);
    }
}

TEST_F(SaccoBoxeTest, PunchesWithinTheCooldownCountOnceAndTheBagSettles) {
    Tap(Centro() + Vec3(0.1f, 0, 0.45f));
    // Still within tempoTraColpi of the first tap, so canHit turns it away.
    Tap(Centro() + Vec3(-0.1f, 0.2f, 0.45f));
    EXPECT_EQ(gioco->numPugni, 1);
    Wait(gioco->tempoTraColpi + 0.1);
    Tap(Centro() + Vec3(-0.1f, 0.2f, 0.45f));
    EXPECT_EQ(gioco->numPugni, 2);
    // Left alone it comes to rest.
    EXPECT_TRUE(WaitUntil([&] { return Sacco().IsAsleep(); }, 30));
}

TEST_F(SaccoBoxeTest, ASwipeAcrossTheBagPunchesItAndSoDoesOneThatGrazesItsSide) {
    // Begun beside the bag, it strikes as it slides on.
    Down(Centro() + Vec3(1.1f, 0, 0.45f));
    // The finger crosses the side area and then the bag, but in 0.2 seconds, less than the
    // cooldown of 0.25, so one punch counts.
    Move(Centro() + Vec3(-0.1f, 0, 0.45f), 0.2);
    Up();
    EXPECT_EQ(gioco->numPugni, 1);
    Wait(1.5);
    // Sliding down just beside it hooks it from that side.
    const Vec3 fianco = Find("Destra")->Position();
    // Starts 1.2 above the area's middle, beyond its half height of 0.75, so that the finger
    // slides into it.
    Down(fianco + Vec3(0, 1.2f, 0.5f));
    Move(fianco + Vec3(0, -0.3f, 0.5f), 0.25);
    Up();
    EXPECT_EQ(gioco->numPugni, 2);
    EXPECT_LE(Length(Sacco().Spin()), gioco->velocitaAngolareMassima + 1e-3f);
}

TEST_F(SaccoBoxeTest, ThePunchStopsTimeForAMomentAndLeavingDuringItGivesTimeBack) {
    Down(Centro() + Vec3(0.1f, 0, 0.45f));
    EXPECT_EQ(Time::Scale(), 0);
    Up();
    // Well past the 0.06 seconds of tempoHit.
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.5);
    Down(Centro() + Vec3(0.1f, 0, 0.45f));
    EXPECT_EQ(Time::Scale(), 0);
    // Leaves while Hit is still waiting, so it is OnDisable that must set the scale back to 1.
    ReturnToHub();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SaccoBoxeTest, TheBagIsWholeAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect dove = OnScreen(*Find("Pelle"));
        EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(gioco->scrittaPugni->Owner())))
            << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::SaccoBoxe
