/*
 * Plays the stone-stacking toy with simulated fingers, shakes and screen shapes, and checks the
 * stones, the texts and the scenery. Every test starts from `SetUp`, with the first stone out and
 * waiting, and finds stones by their index in `gioco->sassi`, which is the order they drop in.
 * `Posa` is the shared step that sets the newest stone down. The waits matter, since stones need
 * time to follow a finger, fall and settle before they are measured.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Scripts/toys/physics/sassizen/SassiZen.h"
#include "tests/support/ToyTest.h"

namespace Toys::SassiZen {
namespace {

struct SassiZenTest : Testing::ToyTest {
    Handle<SassiZen> gioco;

    void SetUp() override {
        Open("QSassiZen");
        gioco = Find<SassiZen>();
        // A fatal failure here keeps the test body from running, so no test goes on to use a first
        // stone that never came.
        ASSERT_TRUE(WaitUntil([&] { return gioco->pietreMesse == 1; }, 5));
        Wait(0.3);
    }

    // `at` throws on a bad number instead of reading past the end of the list.
    Object& Sasso(int numero) const { return *gioco->sassi.at(numero); }
    Body& Corpo(int numero) const { return *Sasso(numero).Get<Body>(); }
    Vec3 Dove(int numero) const { return Sasso(numero).Position(); }

    /// Lifts the newest stone down to a point over the board and lets it fall.
    void Posa(float x) {
        // `pietreMesse` counts the stones that have come, so with 3 out the newest is index 2. It
        // is read before the drop, because the count grows once the stone has fallen.
        const int numero = gioco->pietreMesse - 1;
        Down(Dove(numero));
        Move(Vec3(x, 2.8f, 0), 0.5);
        // The stone chases the finger at a speed that shrinks with the distance, so it lags behind
        // and needs this time to get over `x` before it is let go.
        Wait(0.5);
        Up();
    }
};

TEST_F(SassiZenTest, TheTitleFadesTheHintShowsAndNineStonesComeEachAfterTheLastHasDropped) {
    EXPECT_LT(gioco->sassiZenTutorial->color.a, 0.05f);
    EXPECT_FLOAT_EQ(gioco->scrittaTutorial->LocalScale().x, 1);
    EXPECT_EQ(static_cast<int>(gioco->sassi.size()), 10);
    // It waits in the air until it is taken.
    Wait(1.5);
    EXPECT_TRUE(Corpo(0).IsKinematic());
    EXPECT_EQ(gioco->pietreMesse, 1);

    // The type of the stone before, carried through the loop to show that two in a row never share
    // a shape.
    int forma = Sasso(0).Get<Pietra>()->tipoPietra;
    for (int numero = 1; numero < 9; ++numero) {
        // Odd rounds drop on the left and even ones on the right. Round 1 lays stone 0 at -0.9 and
        // round 2 lays stone 1 at 0.9, which makes two low heaps rather than a tall one.
        Posa(numero % 2 ? -0.9f : 0.9f);
        ASSERT_TRUE(WaitUntil([&] { return gioco->pietreMesse == numero + 1; }, 3)) << numero;
        if (numero == 1) {
            Wait(0.3);
            EXPECT_LT(gioco->scrittaTutorial->LocalScale().x, 0.01f);
        }
        const int nuova = Sasso(numero).Get<Pietra>()->tipoPietra;
        EXPECT_NE(nuova, forma) << numero;
        forma = nuova;
        Wait(0.3);
    }
    // The loop has dropped stones 0 to 7 and ended with stone 8 in the air. This drops the last
    // one, and the wait gives a tenth the time to come if it were going to.
    Posa(0);
    Wait(3);
    EXPECT_EQ(gioco->pietreMesse, 9);
    EXPECT_FALSE(Sasso(9).IsActive());
    // What was dropped lies on the board or the sand, in view.
    for (int numero = 0; numero < 9; ++numero) {
        EXPECT_GT(Dove(numero).y, 0) << numero;
        // The limit is the inner face of the side walls in the scene.
        EXPECT_LT(std::abs(Dove(numero).x), 2.3f) << numero;
        EXPECT_TRUE(Within(OnScreen(Sasso(numero)), Whole())) << numero;
    }
    EXPECT_GT(Sounds(), 9);
}

TEST_F(SassiZenTest, OneStoneAtATimeAndOnlyItsOwnFingerLetsItGo) {
    Posa(0);
    ASSERT_TRUE(WaitUntil([&] { return gioco->pietreMesse == 2; }, 3));
    Wait(1.5);
    const Vec3 sotto = Dove(0);
    // Finger 0 takes stone 1 and holds it to the end of the test. The second argument of these
    // calls is the finger.
    Down(Dove(1), 0);
    Move(Dove(1) + Vec3(0.6f, -0.8f, 0), 0.3, 0);
    // A second finger on the stone below takes nothing.
    Down(sotto, 1);
    EXPECT_EQ(gioco->pietraPresa, Sasso(1).Get<Pietra>());
    // Gravity tells held from loose: it is 1 for a stone left alone and 0 for one that floats with
    // a finger.
    EXPECT_FLOAT_EQ(Corpo(0).gravityScale, 1);
    Wait(0.4);
    Up(1);
    // The held stone stays floating, and comes to rest by its still finger instead of trembling.
    EXPECT_EQ(gioco->pietraPresa, Sasso(1).Get<Pietra>());
    EXPECT_FLOAT_EQ(Corpo(1).gravityScale, 0);
    Wait(1.5);
    EXPECT_LT(Corpo(1).Speed(), 0.05f);
    const float alto = Dove(1).y;
    // More than one unit above the lower stone, so it is floating and not merely lying on top.
    EXPECT_GT(alto, sotto.y + 1);
    Up(0);
    EXPECT_FALSE(gioco->pietraPresa);
    Wait(0.6);
    EXPECT_LT(Dove(1).y, alto - 0.5f);
}

TEST_F(SassiZenTest, AFingerThatTheSystemTakesDropsTheStone) {
    Down(Dove(0));
    Move(Dove(0) + Vec3(0, -1, 0), 0.3);
    Cancel();
    EXPECT_FALSE(gioco->pietraPresa);
    EXPECT_FLOAT_EQ(Corpo(0).gravityScale, 1);
    // The stone can be taken again at once, which shows that the cancel left no finger recorded as
    // its holder.
    Down(Dove(0) + Vec3(0, 0.05f, 0));
    EXPECT_EQ(gioco->pietraPresa, Sasso(0).Get<Pietra>());
    Up();
}

TEST_F(SassiZenTest, AShakeNudgesTheLooseStonesButNotTheHeldOne) {
    Posa(-0.5f);
    ASSERT_TRUE(WaitUntil([&] { return gioco->pietreMesse == 2; }, 3));
    Wait(2);
    // The stone has to be still first, or the movement measured after the shake could be left over
    // from its fall.
    ASSERT_LT(Corpo(0).Speed(), 0.05f);
    const Vec3 prima = Dove(0);
    Down(Dove(1));
    Wait(0.3);
    const Vec3 tenuto = Dove(1);
    Shake(0.6);
    // The held stone may sway a little, so its limit is loose, while the loose stone below has to
    // move by more than 0.02.
    EXPECT_LT(Length(Dove(1) - tenuto), 0.2f);
    Wait(0.2);
    EXPECT_GT(Length(Dove(0) - prima), 0.02f);
    Up();
}

TEST_F(SassiZenTest, TheWaitingStoneAndTheBoardAreWholeAndTheSceneryFillsEveryShape) {
    const Camera& camera = *Camera::Main();
    // Where a thing's bounds meet the screen's sides, at the height of `y` and the depth of `z`.
    const auto sides = [&](const Object& cosa, float y, float z) {
        const Bounds bounds = cosa.Get<Renderer>()->WorldBounds();
        return std::pair(camera.WorldToScreen({bounds.min.x, y, z}).x,
                         camera.WorldToScreen({bounds.max.x, y, z}).x);
    };
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        // Frames for the camera and the layout to follow the new size before anything is measured.
        Step(2);
        for (const char* nome : {"Tavola"}) {
            const Rect dove = OnScreen(*Find(nome));
            EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        }
        const Rect sasso = OnScreen(Sasso(0));
        EXPECT_TRUE(Within(sasso, Whole())) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(sasso, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;

        // The sky behind and the far edge of the sand run past both sides of the screen.
        const Object& cielo = *Find("Sfondo");
        const Bounds dietro = cielo.Get<Renderer>()->WorldBounds();
        // The edges are taken at the far side of the bounds, where perspective makes a width look
        // smallest. If that reaches past the screen, the nearer parts do too.
        const auto [cieloSinistra, cieloDestra] = sides(cielo, dietro.Centre().y, dietro.max.z);
        const Object& sabbia = *Find("Sabbia");
        const auto [sabbiaSinistra, sabbiaDestra] =
            sides(sabbia, 0, sabbia.Get<Renderer>()->WorldBounds().max.z);
        // Screen x runs from 0 to `forma.x`, so a negative value lies beyond the left side and one
        // above `forma.x` beyond the right.
        for (const float lato : {cieloSinistra, sabbiaSinistra})
            EXPECT_LT(lato, 0) << forma.x << " x " << forma.y;
        for (const float lato : {cieloDestra, sabbiaDestra})
            EXPECT_GT(lato, static_cast<float>(forma.x)) << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::SassiZen
