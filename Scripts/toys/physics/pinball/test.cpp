/*
 * Plays the pinball toy through simulated touches, shakes and stepped time, then reads hinge
 * angles, score, ball and target straight off the Pinball component. Each test opens the scene
 * anew with Apri, which has to run first because it fills the handle everything else goes through.
 * Where waiting for chance play would be slow, a test writes the score or sets the ball in place
 * itself, and lets the toy's own rules answer.
 */
#include "Scripts/toys/physics/pinball/Pinball.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pinball {
namespace {

class PinballTest : public Testing::ToyTest {
protected:
    void Apri() {
        Open("Pinball");
        gioco = Find<Pinball>();
    }
    // The left hinge swings from 0 to 38 degrees and the right from 0 to -38, so the checks below
    // compare the size of the angle. Between 5 and 30 a flipper counts as neither lowered nor
    // raised.
    float Angolo(const Handle<HingeJoint2D>& cerniera) const { return cerniera->Angle(); }
    bool Alzato(const Handle<HingeJoint2D>& cerniera) const {
        return std::abs(Angolo(cerniera)) > 30;
    }
    bool Abbassato(const Handle<HingeJoint2D>& cerniera) const {
        return std::abs(Angolo(cerniera)) < 5;
    }

    Handle<Pinball> gioco;
};

TEST_F(PinballTest, HoldingAHalfRaisesItsFlipperAndLiftingDropsIt) {
    Apri();
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioSx));
    EXPECT_TRUE(Abbassato(gioco->braccioDx));
    // Two raises and two drops follow, hence at least four more sounds. The ball may add knocks of
    // its own, so the count has no upper bound.
    const int prima = Sounds();
    // Exactly the middle belongs to the left.
    Down(Vec2(0.5f, 0.3f));
    Wait(0.2);
    EXPECT_TRUE(Alzato(gioco->braccioSx));
    EXPECT_TRUE(Abbassato(gioco->braccioDx));
    Down(Vec2(0.8f, 0.3f), 1);
    Wait(0.2);
    EXPECT_TRUE(Alzato(gioco->braccioDx));
    Up(1);
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioDx));
    EXPECT_TRUE(Alzato(gioco->braccioSx));
    Up();
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioSx));
    EXPECT_GE(Sounds(), prima + 4);
}

TEST_F(PinballTest, AFingerThatCrossedTheMiddleDropsTheFlipperItRaised) {
    Apri();
    Down(Vec2(0.2f, 0.3f));
    Move(Vec2(0.8f, 0.3f), 0.2);
    Wait(0.1);
    EXPECT_TRUE(Alzato(gioco->braccioSx));
    EXPECT_TRUE(Abbassato(gioco->braccioDx));
    // Another finger holds the right, so the fingers are not all gone.
    Down(Vec2(0.9f, 0.5f), 1);
    // This finger lifts at 0.8, over the right half, yet it is the left flipper, raised by its
    // touch at 0.2, that must fall.
    Up();
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioSx));
    EXPECT_TRUE(Alzato(gioco->braccioDx));
    Up(1);
}

TEST_F(PinballTest, TwoFingersOnOneSideAndACancelledTouch) {
    Apri();
    // Lifting one of two fingers on the left drops it though the other stays.
    Down(Vec2(0.1f, 0.3f));
    Down(Vec2(0.3f, 0.3f), 1);
    Wait(0.2);
    Up(1);
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioSx));
    Up();
    // A cancelled touch keeps its side up until no finger remains.
    Down(Vec2(0.8f, 0.3f));
    Down(Vec2(0.2f, 0.3f), 1);
    Wait(0.1);
    Cancel();
    Wait(0.3);
    EXPECT_TRUE(Alzato(gioco->braccioDx));
    Up(1);
    Wait(0.3);
    EXPECT_TRUE(Abbassato(gioco->braccioDx));
}

TEST_F(PinballTest, ADrainCostsTenButNeverBelowZeroAndTheBallIsLaunchedAgain) {
    Apri();
    // 25 loses the full ten, while 5 - 10 and 0 - 10 would go negative and are held at 0.
    for (const auto& [prima, dopo] : {std::pair(25, 15), std::pair(5, 0), std::pair(0, 0)}) {
        gioco->punteggio = prima;
        // Stopped first, so that the upward speed checked below comes from the new launch and not
        // from the round before.
        gioco->pallinaRigid->Stop();
        gioco->pallina->SetPosition(gioco->lineaMorte->Position() - Vec3(0, 0.5f, 0));
        Step();
        EXPECT_EQ(gioco->punteggio, dopo);
        EXPECT_EQ(gioco->scrittaPunti->text, std::to_string(dopo));
        EXPECT_NEAR(gioco->pallina->Position().y, gioco->spawner->Position().y, 1);
        EXPECT_GT(gioco->pallinaRigid->Velocity().y, 20);
    }
}

TEST_F(PinballTest, BumpersGiveFiveAndSwellAndTheTargetGivesTenAndMovesOn) {
    Apri();
    Wait(0.1);
    // Clears whatever the ball won during the wait, so that the totals below are exact.
    gioco->punteggio = 0;
    // Drops the ball from rest two units above a point. A bumper's trigger reaches 1.3 and the
    // ball 0.55, together 1.85, so the ball starts just clear and has to fall in.
    const auto cadeSu = [&](Vec3 punto) {
        gioco->pallinaRigid->Stop();
        gioco->pallina->SetPosition(punto + Vec3(0, 2, 0));
    };

    const Handle<Object> bumper = Find("Bumper");
    cadeSu(bumper->Position());
    ASSERT_TRUE(WaitUntil([&] { return gioco->punteggio != 0; }, 1));
    EXPECT_EQ(gioco->punteggio, 5);
    EXPECT_EQ(gioco->scrittaPunti->text, "5");
    const float gonfio = bumper->LocalScale().x;
    EXPECT_GT(gonfio, 1.3f);
    Wait(0.3);
    EXPECT_LT(bumper->LocalScale().x, gonfio);

    // The first spot is never 0, and each hit moves the target to another.
    int posto = gioco->indiceObiettivo;
    EXPECT_NE(posto, 0);
    for (int colpo = 0; colpo < 3; ++colpo) {
        const int prima = gioco->punteggio;
        cadeSu(gioco->obiettivo->Position());
        ASSERT_TRUE(WaitUntil([&] { return gioco->punteggio != prima; }, 1));
        EXPECT_EQ(gioco->punteggio, prima + 10);
        EXPECT_NE(gioco->indiceObiettivo, posto);
        posto = gioco->indiceObiettivo;
        EXPECT_EQ(gioco->obiettivo->Position(), gioco->posizioniObiettivo[posto]->Position());
    }
}

TEST_F(PinballTest, LeftAloneTheBallComesToRestInAFlippersCrookAndAFlickSendsItUp) {
    Apri();
    int ferma = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Counts looks in a row at a still ball and starts over when it moves, so the brief
            // halt at the top of a bounce is not taken for rest.
            ferma = gioco->pallinaRigid->Speed() < 0.01f ? ferma + 1 : 0;
            return ferma > 60;
        },
        90));
    const Vec3 posto = gioco->pallina->Position();
    // A lowered flipper's tip is near x = 1.05 (4.6 - 3.6 cos 10°), so past 2.5 the ball lies well
    // out along a flipper, and above -11 it has not reached the drain line at -13.5.
    EXPECT_GT(posto.y, -11);
    EXPECT_GT(std::abs(posto.x), 2.5f);
    // The flipper under it throws it back up the table.
    Down(Vec2(posto.x < 0 ? 0.2f : 0.8f, 0.2f));
    EXPECT_TRUE(WaitUntil([&] { return gioco->pallina->Position().y > -4; }, 2));
    Up();
}

TEST_F(PinballTest, AShakeOfTheDeviceKnocksTheTableOnceAndTheViewSettlesBack) {
    Apri();
    const Handle<Object> telecamera = gioco->telecamera;
    const Vec3 posto = telecamera->Position();
    const int prima = Sounds();
    bool scossa = false;
    Shake(0.3);
    // The jolt is short, so every step is looked at; by the end the view must be back exactly
    // where it began.
    for (int i = 0; i < 40; ++i) {
        Step();
        scossa = scossa || Distance(telecamera->Position(), posto) > 0.05f;
    }
    EXPECT_TRUE(scossa);
    EXPECT_EQ(telecamera->Position(), posto);
    // Bounded above too, since one shake must not sound a knock at each step.
    EXPECT_LE(Sounds() - prima, 6);
    EXPECT_GT(Sounds(), prima);
}

}  // namespace
}  // namespace Toys::Pinball
