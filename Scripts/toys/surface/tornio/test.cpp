/*
 * Plays the wheel through simulated fingers and checks the weights, heights and volume that
 * result. Each test opens the toy afresh through the fixture, and aims at rings by their
 * colliders' present positions, so the aim stays right after the vase has moved.
 */
#include "Scripts/toys/surface/tornio/Modelli.h"
#include "Scripts/toys/surface/tornio/Pottery.h"
#include "tests/support/ToyTest.h"

namespace Toys::Tornio {
namespace {

struct TornioTest : Testing::ToyTest {
    Handle<Pottery> gioco;

    void SetUp() override {
        Open("Tornio");
        gioco = Find<Pottery>();
    }
    // A point 1.2 in front of the ring's axis, `x` to the side; the sign of `x` decides which way
    // is outwards.
    Vec3 Anello(int i, float x = 0) const {
        return gioco->colliders[i]->Position() + Vec3(x, 0, -1.2f);
    }
    float Pinch(int i) const { return gioco->blendShapes[2 * i]; }
    float Bulge(int i) const { return gioco->blendShapes[2 * i + 1]; }
};

TEST_F(TornioTest, OutwardsBulgesTheRingThatIsHeldAndInwardsUndoesItAndThenPinches) {
    const Quat prima = gioco->vaso->Rotation();
    Wait(0.3);
    // At 200 degrees a second, 0.3 seconds give about 60 degrees, well clear of the bound.
    EXPECT_GT(Angle(prima, gioco->vaso->Rotation()), 20);

    const int anello = 3;
    Down(Anello(anello, 0.2f));
    Move(Anello(anello, 1.1f), 0.5);
    // At 60 frames a second, 0.9 units outwards add about 0.9 * 1400 / 60 = 21.
    EXPECT_GT(Bulge(anello), 10);
    EXPECT_EQ(Pinch(anello), 0);
    EXPECT_GT(gioco->colliders[anello]->LocalScale().x, gioco->scalaColliderIniziale);
    // Only the ring that is held.
    EXPECT_EQ(Bulge(anello - 2), 0);
    EXPECT_GT(gioco->suonoArgilla->volume, 0.1f);
    Up();

    // The first strokes use up the bulge and the later ones build the pinch, which stops at
    // maxDeformazione.
    for (int volte = 0; volte < 6; ++volte) {
        Down(Anello(anello, 1.0f));
        Move(Anello(anello, 0.1f), 0.4);
        Up();
        EXPECT_FALSE(Bulge(anello) > 0 && Pinch(anello) > 0);
    }
    EXPECT_EQ(Bulge(anello), 0);
    EXPECT_GT(Pinch(anello), 0);
    for (float peso : gioco->blendShapes) {
        EXPECT_GE(peso, 0);
        EXPECT_LE(peso, gioco->maxDeformazione);
    }
    Wait(0.5);
    EXPECT_LT(gioco->suonoArgilla->volume, 0.05f);
}

TEST_F(TornioTest, AFingerThatSlidesOntoARingDoesNotJumpTheVase) {
    const float altezza = gioco->meshVaso->Position().y;
    // From the table beside the clay, level onto a ring and stopping there.
    Down(Anello(4, -2.8f));
    Move(Anello(4, -1.0f), 0.3);
    Wait(0.1);
    EXPECT_NEAR(gioco->meshVaso->Position().y, altezza, 0.05f);
    EXPECT_LT(gioco->blendShapes[2 * 4 + 1], 10);
    Up();
}

TEST_F(TornioTest, UpAndDownMoveTheVaseOnlyWithinItsLimits) {
    // Four strokes of 2 units ask for far more than the 2.5 units of travel, so the clamp decides
    // where the vase ends.
    for (int volte = 0; volte < 4; ++volte) {
        Down(Anello(4, 0.3f));
        Move(Anello(4, 0.3f) + Vec3(0, -2, 0), 0.4);
        Up();
    }
    EXPECT_NEAR(gioco->meshVaso->Position().y, -2.5f, 1e-4f);
    EXPECT_EQ(gioco->containerCollider->Position().y, gioco->meshVaso->Position().y);
    for (int volte = 0; volte < 6; ++volte) {
        Down(Anello(1, 0.3f));
        Move(Anello(1, 0.3f) + Vec3(0, 2, 0), 0.4);
        Up();
    }
    EXPECT_NEAR(gioco->meshVaso->Position().y, 0, 1e-4f);
}

}  // namespace
}  // namespace Toys::Tornio
