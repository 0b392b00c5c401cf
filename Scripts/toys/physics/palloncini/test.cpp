/*
 * Plays the balloon toy with simulated fingers on its pump, and checks the component's own values,
 * the blend weights of its meshes and the counts of sounds and vibrations. `SetUp` opens the scene
 * afresh for each test and finds the toy and the pump that the tests share.
 */
#include "Scripts/toys/physics/palloncini/Balloons.h"
#include "tests/support/ToyTest.h"

namespace Toys::Palloncini {
namespace {

class BalloonsTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Palloncini", 0);
        toy = Find<Balloons>();
        pompa = Find("Pompa");
    }

    // The balloon's mesh has a weight for each shape, so this follows `numPalloncino` to whichever
    // is in play.
    float Gonfio() const { return toy->meshPalloncino->BlendWeight(toy->numPalloncino); }

    Handle<Balloons> toy;
    Handle<Object> pompa;
};

TEST_F(BalloonsTest, AHoldBurstsTheBalloonAtAboutFourAndAHalfSeconds) {
    Down(pompa);
    Wait(2);
    // Five times the square of the seconds held.
    EXPECT_NEAR(toy->valorePalloncino, 5 * 2 * 2, 2);
    EXPECT_GT(toy->meshPompa->BlendWeight(0), 15);
    // Held for 4.2 s in all: 5 * 4.2 * 4.2 is about 88, so the balloon is nearly full but still
    // whole.
    Wait(2.2);
    EXPECT_EQ(toy->pallonciniScoppiati, 0);
    EXPECT_GT(Gonfio(), 80);

    // Taken while the balloon is whole, as the burst draws a new shape and colour and adds a
    // sound.
    const int forma = toy->numPalloncino;
    const Color colore = toy->colore;
    const int suoni = Sounds();
    ASSERT_TRUE(WaitUntil([&] { return toy->pallonciniScoppiati == 1; }, 0.6));
    EXPECT_EQ(Sounds(), suoni + 1);
    EXPECT_EQ(toy->scrittaPunti->text, "1");
    EXPECT_NE(toy->numPalloncino, forma);
    EXPECT_NE(toy->colore, colore);
    // The new balloon starts flat though the pump is still held, and the confetti is the colour
    // of the one that burst.
    EXPECT_LT(Gonfio(), 10);
    Step();
    // Without a single particle the loop below would pass and prove nothing.
    ASSERT_GT(toy->particelle->Count(), 0);
    for (const auto& pezzo : toy->particelle->Particles()) EXPECT_EQ(pezzo.color, colore);
    Up();
    EXPECT_GT(Vibrations(), 1);
}

TEST_F(BalloonsTest, ShortTapsNeverInflateButEachOneSounds) {
    for (int i = 0; i < 8; ++i) {
        Down(pompa);
        Wait(0.08);
        Up();
        Wait(0.15);
        EXPECT_EQ(toy->valorePalloncino, 0);
    }
    EXPECT_EQ(Sounds(), 8);
    EXPECT_GT(Vibrations(), 0);
    EXPECT_EQ(Gonfio(), 0);
}

TEST_F(BalloonsTest, ASecondFingerIsSilentAndAnEarlyLiftLetsTheBalloonDown) {
    Down(pompa, 0);
    Wait(0.5);
    Down(pompa, 1);
    Wait(2);
    EXPECT_EQ(Sounds(), 1);
    Up(1);
    Up(0);
    // Read before the wait, as the starting point of a fall that goes at a steady
    // `velocitaSgonfio` a second: half a second takes off half of it.
    const float pieno = toy->valorePalloncino;
    EXPECT_GT(pieno, 15);
    Wait(0.5);
    EXPECT_NEAR(toy->valorePalloncino, pieno - 0.5f * toy->velocitaSgonfio, 0.5);

    // Left alone, it all comes to rest within a few seconds, and stays so.
    Wait(3);
    EXPECT_EQ(Gonfio(), 0);
    EXPECT_EQ(toy->meshPompa->BlendWeight(0), 0);
    EXPECT_EQ(toy->pallonciniScoppiati, 0);
}

TEST_F(BalloonsTest, FingersOffThePumpDoNothing) {
    Down({0.85f, 0.15f});
    Wait(1);
    Up();
    Tap(Find("Palloncino"));
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(toy->valorePompa, 0);
}

TEST_F(BalloonsTest, ThePumpAndANearlyFullBalloonAreWholeAndClearAtEveryShape) {
    Down(pompa);
    // At 4.1 s the value is about 84. The finger stays down through every shape, so the steps
    // below add to the hold, and the last check shows that the balloon did not burst meanwhile.
    Wait(4.1);
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const Handle<Object>& cosa : {pompa, Handle(toy->meshPalloncino->Owner())}) {
            const Rect dove = OnScreen(*cosa);
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
            EXPECT_FALSE(Overlap(dove, OnScreen(toy->scrittaPunti->Owner())))
                << forma.x << " x " << forma.y;
        }
    }
    EXPECT_EQ(toy->pallonciniScoppiati, 0);
    Up();
}

TEST_F(BalloonsTest, TheTableReachesPastTheTopOfTheWindowAtEveryShape) {
    const Bounds tavolo = Find("Backdrop")->Get<Renderer>()->WorldBounds();
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Vec3 bordoLontano =
            Camera::Main()->WorldToScreen({tavolo.Centre().x, tavolo.max.y, tavolo.max.z});
        EXPECT_GT(bordoLontano.y, Whole().max.y) << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Palloncini
