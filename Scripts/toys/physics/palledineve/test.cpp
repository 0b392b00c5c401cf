/*
 * Plays the finished toy through tilts, shakes and touches, and checks what a player would notice:
 * where the balls gather, how loud and how lively a shake is, how the flakes settle and how the
 * head answers a press. The fixture opens the scene by its registered name and finds the
 * controller, whose handles lead to the balls, the flakes and the head.
 */
#include "Scripts/toys/physics/palledineve/ControllerPalleNeve.h"
#include "Scripts/toys/physics/palledineve/Modelli.h"
#include "tests/support/Listening.h"
#include "tests/support/ToyTest.h"

namespace Toys::PalleDiNeve {
namespace {

class PalleDiNeveTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("PalleDiNeve");
        toy = Find<ControllerPalleNeve>();
    }

    // The mean centre of the balls, seen from the front. It divides by their number, so the toy
    // must have at least one.
    Vec2 Heap() const {
        Vec2 sum(0);
        for (const auto& ball : toy->palleRigid) sum += Vec2(ball->Owner().Position());
        return sum / float(toy->palleRigid.size());
    }

    Handle<ControllerPalleNeve> toy;
};

TEST_F(PalleDiNeveTest, TheBallsGatherOnTheLowSide) {
    for (Vec2 low : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
        // The gravity direction has length 1, as 0.8 and 0.6 square to 0.64 and 0.36; part of it
        // always points towards the viewer.
        Tilt(Vec3(low * 0.8f, -0.6f));
        Wait(5);
        EXPECT_GT(Dot(Heap(), low), 1.2f);
    }
    EXPECT_GT(Sounds(), 0);
}

TEST_F(PalleDiNeveTest, AShakeThrowsTheBallsAboutButNeverOutOfTheGlobe) {
    Wait(4);
    const float settled = Heap().y;
    EXPECT_EQ(Vibrations(), 0);
    Audio::StartRecording();
    Shake(1);
    EXPECT_GT(Heap().y, settled + 0.6f);
    EXPECT_GT(Vibrations(), 0);
    // Dozens of balls knock together at once, and are still not too loud.
    EXPECT_LT(Testing::PeakOf(Audio::StopRecording()), 0.7f);

    Shake(20);
    for (const auto& ball : toy->palleRigid) {
        EXPECT_LT(Length(ball->Owner().Position()), raggioGlobo);
        EXPECT_GT(ball->Owner().Position().y, yNeve);
    }
}

TEST_F(PalleDiNeveTest, AShakeStirsTheFlakesUpAndTheySettleOnTheSnowAgain) {
    const Handle<Fiocchi> fiocchi = toy->fiocchi;
    const auto flakes = fiocchi->Owner().Children();
    const auto settled = [&] { return fiocchi->Posati() == fiocchi->Numero(); };
    ASSERT_TRUE(WaitUntil(settled, 60));
    Shake(0.5);
    EXPECT_LT(fiocchi->Posati(), fiocchi->Numero() / 10);

    // Sinking in still water, they are placed again a dozen times a second, not in every frame.
    Wait(4);
    int framesThatMoved = 0;
    for (int i = 0; i < 120; ++i) {
        // Adding the first and last positions notices a move of either flake with one comparison.
        const Vec3 before = flakes.front()->Position() + flakes.back()->Position();
        Step();
        framesThatMoved += flakes.front()->Position() + flakes.back()->Position() != before;
        for (const auto& flake : flakes) {
            EXPECT_LT(Length(flake->Position()), raggioGlobo);
            const Vec3 at = flake->Position();
            EXPECT_GT(at.y, AltezzaNeve({at.x, at.z}) - 0.01f);
        }
    }
    // A dozen moves a second would give about 24 over two seconds, if the 120 steps last that
    // long; the bounds leave room on both sides.
    EXPECT_GT(framesThatMoved, 10);
    EXPECT_LT(framesThatMoved, 40);

    // Once down, they lie still.
    ASSERT_TRUE(WaitUntil(settled, 60));
    const Vec3 resting = flakes[7]->Position();
    Wait(1);
    EXPECT_EQ(flakes[7]->Position(), resting);
}

TEST_F(PalleDiNeveTest, TheHeadSwellsOnlyWhileItIsPressed) {
    const Handle<Object> head = toy->testaPupazzo;
    Down(head);
    Wait(0.3);
    EXPECT_FLOAT_EQ(head->LocalScale().x, 1.1f);
    Up();
    // A quick tap must also leave the head at its own size, not caught halfway through swelling.
    Tap(head);
    Wait(0.3);
    EXPECT_FLOAT_EQ(head->LocalScale().x, 1);
}

}  // namespace
}  // namespace Toys::PalleDiNeve
