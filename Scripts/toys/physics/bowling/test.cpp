/*
 * Plays the bowling toy with a simulated finger and checks the outcome through the controller's
 * state and the ball's position. Lancia leaves the finger down, so a test can lift it for a
 * straight throw or sweep on to curl the ball. AttendiPalla then waits until the controller no
 * longer counts the ball as thrown.
 */
#include "Engine/physics/Collider.h"
#include "Scripts/toys/physics/bowling/ControllerBowling.h"
#include "Scripts/toys/physics/bowling/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Bowling {
namespace {

struct BowlingTest : Testing::ToyTest {
    Handle<ControllerBowling> gioco;

    void SetUp() override {
        Open("Bowling");
        gioco = Find<ControllerBowling>();
    }

    Vec3 Palla() const { return gioco->pallaRigid->Owner().Position(); }
    static Vec3 SullaPista(float x, float z) { return {x, raggioPalla, z}; }

    /// Slides the ball to `x` and pushes it over the line, leaving the finger down.
    void Lancia(float x, float scarto = 0) {
        // The press lands behind the line at 3.2 and the wait lets the ball reach the finger. The
        // quick move then ends at z = 4.2, past the line, and `scarto` slants it.
        Down(SullaPista(x, 1));
        Wait(0.6);
        Move(SullaPista(x + scarto, zLancio + 1), 0.1);
    }
    bool AttendiPalla() {
        return WaitUntil([&] { return !gioco->pallaLanciata; });
    }
};

TEST_F(BowlingTest, ThePocketScattersThePinsAndClearingThemBringsANewFrame) {
    Lancia(0.25f);
    Up();
    Wait(1.6);
    EXPECT_LE(gioco->NumeroBirilliInPiedi(), 3);
    EXPECT_GT(Sounds(), 5);
    ASSERT_TRUE(AttendiPalla());

    for (int tiri = 0; gioco->round == 0 && tiri < 4; ++tiri) {
        Lancia(gioco->PrendiBirilliInPiedi().front()->Position().x);
        Up();
        ASSERT_TRUE(AttendiPalla());
    }
    Wait(1);
    EXPECT_EQ(gioco->round, 1);
    EXPECT_EQ(gioco->NumeroBirilliInPiedi(), 10);
}

TEST_F(BowlingTest, AGlancingBallLeavesPinsForASecondShotAndTheFallenAreTakenAway) {
    Lancia(1.5f);
    Up();
    ASSERT_TRUE(AttendiPalla());
    EXPECT_EQ(gioco->tiro, 1);
    EXPECT_GT(gioco->NumeroBirilliInPiedi(), 3);
    EXPECT_LT(gioco->NumeroBirilliInPiedi(), 10);
    for (const auto& birillo : gioco->birilli) EXPECT_FALSE(gioco->IsCaduto(*birillo));
}

TEST_F(BowlingTest, AWideThrowFindsTheGutter) {
    Lancia(1.5f, 1);
    Up();
    // In the gutter the ball's centre rides at -0.42 + 0.56 = 0.14, well under the 0.36 asked for
    // here.
    EXPECT_TRUE(WaitUntil([&] { return Palla().y < raggioPalla - 0.2f; }, 1));
    ASSERT_TRUE(AttendiPalla());
    EXPECT_EQ(gioco->NumeroBirilliInPiedi(), 10);
}

TEST_F(BowlingTest, AFingerThatSweepsSidewaysCurlsTheBall) {
    Lancia(0);
    Move(SullaPista(-2, zLancio + 1), 0.45);
    EXPECT_LT(Palla().x, -0.25f);
}

TEST_F(BowlingTest, OnlyAFingerFromBehindTheLineMovesTheBall) {
    // Begins at z = 4.2, already past the line, so the ball must not stir; the next drag stays at
    // z = 1 and only slides it.
    Drag(SullaPista(1, zLancio + 1), SullaPista(1, zLancio + 4));
    EXPECT_EQ(Palla().x, 0);
    Drag(SullaPista(0, 1), SullaPista(-1, 1));
    EXPECT_LT(Palla().x, -0.7f);
    EXPECT_FALSE(gioco->pallaLanciata);
}

TEST_F(BowlingTest, AJammedBallIsGivenUp) {
    // The wall's near face is at z = 7.5, short of the pins, so this throw can never reach the end
    // marker at 28.
    Toy()->AddChild("Muro", {0, 0, 8}).Add<BoxCollider>(Vec3(20, 20, 1));
    Lancia(0);
    Up();
    EXPECT_TRUE(gioco->pallaLanciata);
    EXPECT_TRUE(AttendiPalla());
}

}  // namespace
}  // namespace Toys::Bowling
