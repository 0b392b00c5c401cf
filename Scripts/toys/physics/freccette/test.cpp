/*
 * Plays the darts toy with simulated touches and checks the landing point, the sounds, the
 * vibration and the state of the dart. The fixture opens the scene by its registered name, and
 * Tira makes a whole pull in one call. Counting sounds tells how far a throw got: one for the
 * launch, one for the thud and one more for a bull. Only the test of PuntoArrivo skips the touches
 * and calls the method directly.
 */
#include "Scripts/toys/physics/freccette/Freccette.h"
#include "Scripts/toys/physics/freccette/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Freccette {
namespace {

using Testing::Near;

struct FreccetteTest : Testing::ToyTest {
    Handle<Freccette> gioco;

    void SetUp() override {
        Open("Freccette");
        gioco = Find<Freccette>();
    }

    /// A point of the throwing area, `x` across and `y` up from the waiting dart.
    Vec3 Area(float x, float y) const {
        // The point lies on the area's own plane, where the ray cast by OnFrame must hit.
        const Vec3 dardo = gioco->posizioneIniziale;
        return {dardo.x + x, dardo.y + y, Find("AreaLancio")->Position().z};
    }
    /// Lands at `da` and moves to `a` over `secondi`, then lifts.
    void Tira(Vec2 da, Vec2 a, double secondi = 0.15) {
        // A throw needs secondi below the limit of 0.5, which the default of 0.15 leaves well
        // clear.
        Down(Area(da.x, da.y));
        Move(Area(a.x, a.y), secondi);
        Up();
    }
    // The condition also holds when nothing was thrown, so a test has to check separately that a
    // throw began.
    bool AttendiVolo() {
        return WaitUntil([&] { return !gioco->isLaunching; }, 3);
    }
    Vec3 Dardo() const { return gioco->freccetta->Position(); }
};

TEST_F(FreccetteTest, AQuickPullDownThrowsTheDartIntoTheBullWhereItSticks) {
    EXPECT_FALSE(gioco->ombra->IsActiveSelf());
    Tira({0, 1.5f}, {0, -2.3f});
    EXPECT_TRUE(gioco->isLaunching);
    ASSERT_TRUE(AttendiVolo());
    EXPECT_TRUE(Near(Dardo(), gioco->target->Position(), 0.01f));
    EXPECT_TRUE(Freccette::IsCentro(Dardo()));
    // It points into the board.
    EXPECT_GT(gioco->freccetta->Forward().z, 0.99f);
    EXPECT_TRUE(gioco->ombra->IsActiveSelf());
    EXPECT_EQ(Vibrations(), 1);
    // The throw, the thud and the applause.
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(FreccetteTest, ThePullIsMirroredOnTheBoard) {
    // Further down lands higher; to the left lands to the right.
    Tira({-0.5f, 1.5f}, {-1.5f, -3});
    ASSERT_TRUE(AttendiVolo());
    const Vec3 primo = Dardo();
    EXPECT_GT(primo.x, 0.3f);
    EXPECT_GT(primo.y, centroBersaglio.y + 0.3f);
    EXPECT_FALSE(Freccette::IsCentro(primo));
    EXPECT_EQ(Sounds(), 2);
    // The dart still sticks in the board here; Lancia itself moves it back to the start before the
    // second flight.
    Tira({0.5f, 1.5f}, {1, -0.2f});
    ASSERT_TRUE(AttendiVolo());
    EXPECT_LT(Dardo().x, -0.1f);
    EXPECT_LT(Dardo().y, centroBersaglio.y - 1);
}

TEST_F(FreccetteTest, TheLandingFollowsThePullWithinTheBoardsEdges) {
    // The bottom edge is at 0.265 and the board is 3.74 high. A pull of 2 gives (2 - 1) / 5 = 0.2
    // of that, so y = 1.013, while a sideways pull of -7 is held at -3 and lands on the left edge.
    const float bordo = raggioPunti, sotto = centroBersaglio.y - bordo;
    struct Caso {
        Vec2 tiro, arrivo;
    };
    // Only a pull of 1 reaches the bottom edge; each further unit climbs a fifth of the board.
    for (const Caso& caso :
         {Caso{{0, 1}, {0, sotto}}, Caso{{0, 2}, {0, sotto + 0.4f * bordo}},
          Caso{{0, 0.3f}, {0, sotto}}, Caso{{0, 6}, {0, sotto + 2 * bordo}},
          Caso{{0, 9}, {0, sotto + 2 * bordo}}, Caso{{-7, 3.5f}, {-bordo, 2.135f}},
          Caso{{4, 3.5f}, {bordo, 2.135f}}}) {
        const Vec3 arrivo = gioco->PuntoArrivo(caso.tiro);
        EXPECT_NEAR(arrivo.x, caso.arrivo.x, 1e-4f) << caso.tiro.x << " " << caso.tiro.y;
        EXPECT_NEAR(arrivo.y, caso.arrivo.y, 1e-4f) << caso.tiro.x << " " << caso.tiro.y;
    }
}

TEST_F(FreccetteTest, ASlowShortOrUpwardPullThrowsNothing) {
    // The first pull lasts longer than the 0.5 seconds allowed, the second is too short and the
    // third goes up.
    Tira({0, 1.5f}, {0, -2}, 0.7);
    Tira({0, 1}, {0, 0.2f});
    Tira({0, -1}, {0, 2});
    Step(30);
    EXPECT_FALSE(gioco->isLaunching);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_TRUE(Near(Dardo(), gioco->posizioneIniziale));
}

TEST_F(FreccetteTest, AThrowInFlightRefusesANewOneAndTwoFingersStartNothing) {
    Tira({0, 1.5f}, {0, -2.3f});
    // This pull takes 0.15 seconds and ends while the first dart, which needs at least 0.32, is
    // still flying. A second throw would add sounds to the three expected.
    Tira({0, 1.5f}, {0, -3});
    ASSERT_TRUE(AttendiVolo());
    EXPECT_EQ(Sounds(), 3);

    // Finger 0 pulls down but lifts first. Finger 1, the last to end, is still at the height where
    // it landed.
    Down(Area(-1, 1.5f), 0);
    Down(Area(1, 1.5f), 1);
    Move(Area(-1, -2), 0.1, 0);
    Up(0);
    Up(1);
    Step(30);
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(FreccetteTest, TouchingTheStuckDartTakesItBack) {
    // The waiting dart has its collider and touch source off, and a tap has no downward pull.
    Tap(gioco->posizioneIniziale);
    EXPECT_TRUE(Near(Dardo(), gioco->posizioneIniziale));
    Tira({0, 1.5f}, {0, -2.3f});
    ASSERT_TRUE(AttendiVolo());
    // Dardo() is the tip, so this steps 0.6 back along the shaft, inside the touch sphere centred
    // 0.75 behind it.
    Tap(Dardo() + gioco->freccetta->Forward() * -0.6f);
    EXPECT_TRUE(Near(Dardo(), gioco->posizioneIniziale));
    EXPECT_FALSE(gioco->ombra->IsActiveSelf());
    EXPECT_FALSE(gioco->touchableFreccetta->IsEnabled());
}

TEST_F(FreccetteTest, TheBoardAndTheDartShowAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(2);
        const Rect opzioni = OnScreen(*OptionsButton());
        for (const char* nome : {"Bersaglio", "Freccetta"}) {
            const Rect cosa = OnScreen(*Find(nome));
            EXPECT_TRUE(Within(cosa, Whole())) << nome << " " << forma.x << "x" << forma.y;
            EXPECT_FALSE(Overlap(cosa, opzioni)) << nome << " " << forma.x << "x" << forma.y;
        }
    }
}

}  // namespace
}  // namespace Toys::Freccette
