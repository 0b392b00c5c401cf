/*
 * Plays the toy through its touch input and checks the cycle of foam, shave and reset. The waits
 * follow the controller's timing, so a change to its sequences has to be matched here. Touches are
 * given at the razor's own depth, the one at which the touch plane lies.
 */
#include "Scripts/toys/surface/barba/ControllerBarba.h"
#include "tests/support/ToyTest.h"

namespace Toys::Barba {
namespace {

struct BarbaTest : Testing::ToyTest {
    Handle<ControllerBarba> gioco;

    void SetUp() override {
        Open("Barba");
        gioco = Find<ControllerBarba>();
    }

    /// Sweeps the razor over the whole beard in three strokes, each as wide as the razor's head,
    /// which turns across its path.
    void Rada() {
        // The rows lie at y = -1.5, -3.2 and -4.9, run in alternate directions, and the last step
        // goes on to -6.6, below the beard. The short wait at each end lets the razor, which
        // trails the finger, arrive before it goes down.
        const float z = gioco->rasoio->Position().z;
        Down(Vec3(-4.8f, -1.5f, z));
        for (int riga = 0; riga < 3; ++riga) {
            const float y = -1.5f - 1.7f * riga, x = riga % 2 ? -4.8f : 4.8f;
            Move(Vec3(x, y, z), 0.3);
            Wait(0.12);
            Move(Vec3(x, y - 1.7f, z), 0.05);
        }
        Up();
    }
    // Counts the blobs still active: a shaved one is switched off and stays in the list, ready for
    // the next foam.
    int Bolle() const {
        return static_cast<int>(std::ranges::count_if(gioco->schiumaDaBarbaObject,
                                                      [](const auto& b) { return b->IsActive(); }));
    }
};

TEST_F(BarbaTest, TheFoamComesAfterTheCanIsShakenAndOnlyThenDoesTheRazorMove) {
    const Vec3 prima = gioco->rasoio->Position();
    Wait(1.5);
    EXPECT_EQ(Bolle(), 0);
    EXPECT_TRUE(gioco->barba->IsActive());
    EXPECT_GT(Sounds(), 0);
    // Dragged before the razor may move; the exact comparison that follows allows no drift at all.
    Drag(Vec3(0, -3, prima.z), Vec3(-2, -4, prima.z));
    EXPECT_EQ(gioco->rasoio->Position(), prima);
    Wait(0.5);
    EXPECT_EQ(Bolle(), gioco->numeroBolle);
    EXPECT_FALSE(gioco->barba->IsActive());
    Wait(1);
    Drag(Vec3(0, -3, prima.z), Vec3(-2, -4, prima.z));
    // The tolerance is for the razor's trailing, which covers a share of the remaining way at a
    // time.
    EXPECT_NEAR(Distance(gioco->rasoio->Position(), Vec3(-2, -4, prima.z)), 0, 0.3f);
    EXPECT_LT(Bolle(), gioco->numeroBolle);
}

TEST_F(BarbaTest, AShavedFaceBringsNewFoamEvenWhenShavedAtOnce) {
    // With no blobs at all the later checks for zero would pass without proving anything.
    ASSERT_GT(gioco->numeroBolle, 20);
    Wait(2.9);
    const int suoni = Sounds();
    Rada();  // Within 1.8 s of the razor's coming to life, while the can is still out.
    // The first foam sequence is still running here, so the reset has to replace it and not be
    // refused by it.
    EXPECT_TRUE(gioco->isStarting);
    ASSERT_EQ(Bolle(), 0);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_EQ(gioco->schiumaTolta, 0);
    EXPECT_TRUE(gioco->isResetting);
    Wait(0.1);
    EXPECT_GT(gioco->sopracciglia->LocalPosition().y, 4.3f);
    Wait(3.5);
    EXPECT_EQ(Bolle(), gioco->numeroBolle);
    EXPECT_TRUE(gioco->canInput);
    // Exact on purpose: the jump must end on the resting height itself, or the error would add up
    // over repeated resets.
    EXPECT_EQ(gioco->sopracciglia->LocalPosition().y, 4.3f);
    EXPECT_EQ(gioco->telecamera->Position().x, 0);
    Wait(3.5);
    EXPECT_FALSE(gioco->bomboletta->IsActive());
    // A second shave shows that the renewed blobs can be met and removed again.
    Rada();
    EXPECT_EQ(Bolle(), 0);
}

TEST_F(BarbaTest, TheEyesTurnToTheRazorWhetherOrNotItMoves) {
    Wait(3);
    const float z = gioco->rasoio->Position().z;
    // Held still, up and to the right of both eyes, so the gaze has to turn without any movement
    // of the finger.
    Down(Vec3(4, 4, z));
    Wait(2.5);
    // The eye's model looks along -z, hence the negated forward axis.
    const Vec3 sguardo = -gioco->occhioDX->Forward();
    EXPECT_GT(sguardo.x, 0.05f);
    EXPECT_GT(sguardo.y, 0.05f);
    Up();
}

}  // namespace
}  // namespace Toys::Barba
