/*
 * Plays the whole toy with a simulated finger, shakes and window sizes, and checks the count, the
 * cup's round of places and that the ball stays in view. The fixture opens the toy afresh for each
 * test and reads its state through the one GestoreCestinismo it finds. Gestures only start a
 * movement, so the tests wait or step before they look at the outcome.
 */
#include "Engine/physics/Body.h"
#include "Engine/render/Camera.h"
#include "Scripts/toys/physics/bicchiere/GestoreCestinismo.h"
#include "Scripts/toys/physics/bicchiere/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Bicchiere {
namespace {

struct BicchiereTest : Testing::ToyTest {
    Handle<GestoreCestinismo> gioco;

    void SetUp() override {
        Open("Bicchiere");
        gioco = Find<GestoreCestinismo>();
    }

    // Read anew at each call, so a test that compares with the start copies it before its first
    // gesture.
    Vec3 Pallina() const { return gioco->pallina->Owner().Position(); }
    Vec3 Coppa() const { return gioco->bicchiere->Position(); }
    Vec3 Posto(int i) const { return gioco->posizioni[i]->Position(); }

    /// Carries the ball by its edge out into the room, over the cup, and lets it drop in.
    void Imbuca() {
        Down(Pallina() + Vec3(raggioPallina, 0, 0));
        const Vec3 sopra = Coppa() + Vec3(0, altezzaBicchiere + 0.7f, 0);
        // Up in the middle of the room first, then across, so that the ball comes to the cup from
        // above its rim and not through its wall.
        Move(Vec3(0, sopra.y, 0), 0.4);
        Move(sopra, 0.4);
        // The ball trails the finger, and let go while still swinging it could miss the cup. A
        // failure here does not end the helper, so the finger is still lifted.
        EXPECT_TRUE(WaitUntil(
            [&] { return Length(Pallina() - sopra) < 0.3f && gioco->pallina->Speed() < 0.8f; }, 3))
            << Pallina().x << " " << Pallina().y << " to " << sopra.x << " " << sopra.y;
        Up();
    }
};

TEST_F(BicchiereTest, ABallDroppedInIsCountedAndTheCupMovesOnAsTheBallComesBack) {
    const Vec3 partenza = Pallina();
    EXPECT_EQ(gioco->scritta->text, "0");
    // Six rounds for five places: the fifth brings the cup back to place 0 and the sixth to place
    // 1.
    for (int volta = 1; volta <= 6; ++volta) {
        Imbuca();
        ASSERT_TRUE(WaitUntil([&] { return gioco->buche == volta; }, 3)) << volta;
        EXPECT_EQ(gioco->scritta->text, std::to_string(volta));
        // Not before half a second: the ball lies in the cup meanwhile, and is counted once.
        Wait(0.4);
        EXPECT_EQ(gioco->buche, volta);
        EXPECT_GT(Length(Pallina() - partenza), 1);
        ASSERT_TRUE(WaitUntil([&] { return Length(Pallina() - partenza) < 0.05f; }, 0.3));
        // Time for the cup to arrive and for its scale to settle at 1.
        Wait(0.5);
        // The places come in turn, and round again.
        EXPECT_LT(Length(Coppa() - Posto(volta % 5)), 0.01f) << volta;
        EXPECT_FLOAT_EQ(gioco->bicchiere->LocalScale().x, 1);
    }
    EXPECT_GT(Sounds(), 5);
}

TEST_F(BicchiereTest, AFingerThatKeepsHoldingTheBallInTheCupScoresOnce) {
    const Vec3 partenza = Pallina();
    Down(Pallina() + Vec3(raggioPallina, 0, 0));
    const Vec3 sopra = Coppa() + Vec3(0, altezzaBicchiere + 0.7f, 0);
    Move(Vec3(0, sopra.y, 0), 0.4);
    Move(sopra, 0.4);
    // A ball centred here, 0.68 above the cup's base, reaches down to 0.38, inside the trigger,
    // whose top is at 0.545.
    Move(Coppa() + Vec3(0, altezzaBicchiere * 0.4f, 0), 0.4);
    ASSERT_TRUE(WaitUntil([&] { return gioco->buche == 1; }, 3));
    Wait(3);
    EXPECT_EQ(gioco->buche, 1);
    // The finger is still down at the cup, so a ball near its start has been taken out of the
    // grip.
    EXPECT_LT(Length(Pallina() - partenza), 0.3f);
    Up();
}

TEST_F(BicchiereTest, OnlyTheBallCounts) {
    Object& sasso = Toy()->AddChild("Sasso", Coppa() + Vec3(0, 2, 0));
    sasso.Add<SphereCollider>(0.2f);
    sasso.Add<Body>().lockedMove.z = true;
    Wait(1.5);
    // The cup's first place is on the table at y = 0, so the rim's height can be compared
    // directly.
    EXPECT_LT(sasso.Position().y, altezzaBicchiere);
    EXPECT_EQ(gioco->buche, 0);
}

TEST_F(BicchiereTest, AShakeKicksTheBallAndTheRoomKeepsIt) {
    const Vec3 partenza = Pallina();
    Shake(0.3);
    EXPECT_GT(Length(Pallina() - partenza), 0.2f);
    EXPECT_GT(Vibrations(), 0);
    for (int i = 0; i < 20; ++i) {
        Shake(0.5);
        // The side walls follow the window's edges, so the bound is wider than the 3 they are
        // built at.
        EXPECT_LT(std::abs(Pallina().x), 3.7f);
        EXPECT_GT(Pallina().y, 0);
        EXPECT_LT(Pallina().y, 9);
        // Exact, because the body's movement along z is locked.
        EXPECT_EQ(Pallina().z, 0);
    }
}

TEST_F(BicchiereTest, TheBallAndTheCupInEachOfItsPlacesAreWholeAtEveryShape) {
    const Handle<Object> pallina = gioco->pallina->Owner();
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        for (const Handle<Object>& posto : gioco->posizioni) {
            // Set by hand, without playing, so that each place is measured at each window shape.
            gioco->bicchiere->SetPosition(posto->Position());
            for (const Handle<Object>& cosa : {gioco->bicchiere, pallina}) {
                const Rect dove = OnScreen(*cosa);
                EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
                EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton())))
                    << forma.x << " x " << forma.y;
            }
        }
    }
}

TEST_F(BicchiereTest, TheRoomEndsWhereTheWindowDoesAndNarrowingItKeepsTheBallIn) {
    const Handle<Object> pallina = gioco->pallina->Owner();
    // Compares the ball's left and right edges with the view, which runs from 0 to 1; the slack of
    // 0.005 is under three pixels at a width of 540.
    const auto visibile = [&] {
        const Camera& camera = *Camera::Main();
        const Vec3 a = camera.WorldToViewport(pallina->Position() - Vec3(raggioPallina, 0, 0));
        const Vec3 b = camera.WorldToViewport(pallina->Position() + Vec3(raggioPallina, 0, 0));
        return a.x > -0.005f && b.x < 1.005f;
    };
    // Each shape is narrower for its height than the one before. The last drag leaves the ball
    // towards the right edge, so the next shape has to bring it back in.
    for (const Int2& forma : {Int2(1280, 600), Int2(540, 960), Int2(412, 960)}) {
        Resize(forma);
        Step(2);
        EXPECT_TRUE(visibile()) << forma.x << " x " << forma.y;
        for (const float verso : {-1.0f, 1.0f}) {
            Down(pallina);
            // Far beyond the wall on purpose: the wall has to hold the ball against the pull.
            Move(Vec3(verso * 20, 3, 0), 0.6);
            Up();
            Wait(0.3);
            EXPECT_TRUE(visibile()) << forma.x << " x " << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Bicchiere
