/*
 * Plays the built toy through strokes on the water and checks hops, reach, score, rest and
 * framing. Lancia makes a stroke, Segui then steps the frames until the throw is over, and Ripples
 * reads the pool of rings, which is how a hop is seen from outside. A second throw needs the first
 * to have been followed to its end, since a swipe made during a throw does nothing.
 */
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/toys/physics/skimming/ControllerStoneSkimming.h"
#include "Scripts/toys/physics/skimming/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Skimming {
namespace {

constexpr Vec3 postoSasso{0, altezzaSasso, 0};

struct SkimmingTest : Testing::ToyTest {
    Handle<ControllerStoneSkimming> gioco;
    Handle<Object> sasso;

    void SetUp() override {
        Open("Skimming");
        gioco = Find<ControllerStoneSkimming>();
        // Taken from the controller, so it is the very object that gets thrown.
        sasso = gioco->sassoDaLanciare;
        // The buoy is placed a second after the start, and takes its collider when it is up.
        ASSERT_TRUE(WaitUntil([&] { return gioco->colliderBandierina->IsEnabled(); }, 3));
    }

    /// A stroke over the water from just before the stone towards `verso`, `lunghezza` of the way
    /// there, in `secondi`.
    void Lancia(Vec3 verso, float lunghezza, double secondi) {
        // This is (0, 0, -0.3), on the water's plane. With a target of z = 3 and a length of 0.4
        // the finger lifts at -0.3 + 0.4 * 3.3 = 1.02.
        const Vec3 da = postoSasso + Vec3(0, -altezzaSasso, -0.3f);
        Down(da);
        Move(Lerp(da, verso, lunghezza), secondi);
        Up();
    }

    struct Tiro {
        int salti = 0;
        float portata = 0;
        // Where the stone was in the frame of its latest new ripple.
        Vec3 ultimo;
    };
    /// Follows a throw until the stone is back and waiting, counting the ripples that it leaves.
    Tiro Segui() {
        Tiro tiro;
        int onde = Ripples();
        // The first three frames run whatever the flag says, and 360 frames are the limit, so a
        // throw that never starts or never ends cannot hang the test.
        for (int frame = 0; frame < 60 * 6 && (frame < 3 || gioco->isLanciando); ++frame) {
            Step();
            const int ora = Ripples();
            // Only a rise counts as hops. A ring that fades lowers the number, and onde follows it
            // down so that the next ring is still seen as a rise.
            if (ora > onde) {
                tiro.salti += ora - onde;
                tiro.ultimo = sasso->Position();
            }
            onde = ora;
            const Vec3 p = sasso->Position();
            // The stone waits at x = z = 0, so its distance from the origin over the water is the
            // reach.
            tiro.portata = std::max(tiro.portata, std::hypot(p.x, p.z));
        }
        return tiro;
    }
    int Ripples() const {
        int attive = 0;
        for (const auto& onda : gioco->poolOnde->oggettiPool) attive += onda->IsActiveSelf();
        return attive;
    }
};

TEST_F(SkimmingTest, PowerSetsTheHopsAndTheReach) {
    struct Caso {
        float potenza;
        int salti;
        float portata;
    };
    // Between 0.1 and 0.6 the reach grows by 33 for each unit of power: at 0.3 it is 3.5 + 33 *
    // 0.2 = 10.1. Outside that range it stays at 3.5 or 20. The rows at 0.19 and 0.2 stand on
    // either side of the step from one hop to two.
    for (const Caso caso : {Caso{0, 1, 3.5f}, {0.1f, 1, 3.5f}, {0.19f, 1, 6.47f}, {0.2f, 2, 6.8f},
                            {0.3f, 3, 10.1f}, {0.5f, 4, 16.7f}, {0.6f, 4, 20}, {3, 4, 20}}) {
        EXPECT_EQ(ControllerStoneSkimming::NumeroSalti(caso.potenza), caso.salti) << caso.potenza;
        EXPECT_NEAR(ControllerStoneSkimming::Portata(caso.potenza), caso.portata, 0.02f)
            << caso.potenza;
    }
}

TEST_F(SkimmingTest, AGentleForwardSwipeSkimsOnceAndAQuickOneFourTimesFarther) {
    const int suoni = Sounds();
    Lancia({0, 0, 3}, 0.4f, 0.25);
    const Tiro piano = Segui();
    EXPECT_EQ(piano.salti, 1);
    // A single hop is 0.4 of a reach below the two-hop power.
    EXPECT_GE(piano.ultimo.z, 0.4f * 3.5f - 0.02f);
    // Together with the check above, the hop must land between 1.38 and 2.72.
    EXPECT_LE(piano.ultimo.z, 0.4f * ControllerStoneSkimming::Portata(0.2f));
    EXPECT_GT(Sounds(), suoni + 1);
    EXPECT_GT(Vibrations(), 0);
    // Back on the jetty, dry and level.
    EXPECT_LT(Distance(sasso->Position(), postoSasso), 0.01f);
    EXPECT_EQ(gioco->scriptSasso->meshRenderer->SharedMaterial(),
              gioco->scriptSasso->materialeNormale);

    Lancia({0, 0, 14}, 1, 0.07);
    const Tiro forte = Segui();
    EXPECT_EQ(forte.salti, 4);
    // Four hops of 8, 6, 4 and 2, each landing a little lower.
    EXPECT_NEAR(forte.ultimo.z, 20, 0.3f);
    EXPECT_LT(forte.ultimo.y, altezzaSasso - 0.25f);
    EXPECT_GT(Vibrations(), 4);
    EXPECT_LT(Distance(sasso->Position(), postoSasso), 0.01f);
}

TEST_F(SkimmingTest, OnlyASwipeAwayFromTheThrowerThrows) {
    // Towards the thrower, across the lake, and a slow drag forwards.
    Down(Vec3(0, 0, 3));
    Move(Vec3(0, 0, 0.5f), 0.08);
    Up();
    Down(Vec3(-2, 0, 3));
    Move(Vec3(2, 0, 3), 0.08);
    Up();
    // This drag covers 2 m in 0.8 s, or 2.5 m/s, while the gentle throw of the other tests makes
    // 1.32 m in 0.25 s, about 5.3 m/s.
    Down(Vec3(0, 0, 1));
    Move(Vec3(0, 0, 3), 0.8);
    Up();
    Wait(0.3);
    EXPECT_FALSE(gioco->isLanciando);
    EXPECT_EQ(Ripples(), 0);
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(SkimmingTest, ASwipeDuringAThrowIsIgnored) {
    Lancia({0, 0, 3}, 0.4f, 0.25);
    ASSERT_TRUE(gioco->isLanciando);
    Step(5);
    Lancia({0, 0, 14}, 1, 0.07);
    // The strong second stroke would give four hops if it were taken. Segui counts from here on,
    // so the first throw must still be in the air after the five frames and that stroke.
    EXPECT_EQ(Segui().salti, 1);
}

TEST_F(SkimmingTest, AStoneThatReachesTheBuoyScoresAndTheBuoyMoves) {
    // SetUp has waited for the collider, so the buoy has already settled in its place.
    const Vec3 prima = gioco->boa->Position();
    EXPECT_NEAR(prima.z, zBoa, 0.01f);
    EXPECT_LE(std::abs(prima.x), xMassimaBoa);
    EXPECT_NEAR(prima.y, 0, 0.01f);
    const int suoni = Sounds();
    Lancia(prima, 1, 0.07);
    ASSERT_TRUE(WaitUntil([&] { return gioco->punteggio == 1; }, 2));
    EXPECT_FALSE(gioco->colliderBandierina->IsEnabled());
    EXPECT_EQ(gioco->scrittaPunteggio->text, "1");
    EXPECT_GT(Sounds(), suoni + 2);
    // It goes under, comes up elsewhere on its line, and only then can be hit again.
    ASSERT_TRUE(WaitUntil([&] { return gioco->colliderBandierina->IsEnabled(); }, 4));
    const Vec3 dopo = gioco->boa->Position();
    EXPECT_NE(dopo.x, prima.x);
    EXPECT_NEAR(dopo.z, zBoa, 0.01f);
    EXPECT_LE(std::abs(dopo.x), xMassimaBoa);
    EXPECT_NEAR(dopo.y, 0, 0.01f);
    EXPECT_TRUE(WaitUntil([&] { return !gioco->isLanciando; }, 4));
    // One throw scores once, even though the buoy can be hit again by now.
    EXPECT_EQ(gioco->punteggio, 1);
}

TEST_F(SkimmingTest, LeftAloneAfterAThrowTheStoneTurnsAWhileAndThenLiesStill) {
    Lancia({0, 0, 3}, 0.4f, 0.25);
    Segui();
    const Quat appena = sasso->Rotation();
    bool girata = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Step();
        // Gathered over every frame, so a turn counts even if the stone has stopped again by the
        // last one.
        girata |= sasso->Rotation() != appena;
    }
    EXPECT_TRUE(girata);
    // Four seconds have been watched already; two more pass the 4.3 s after which RiposoSasso
    // stops the turning. The wait after that is as long as the window in which a turn had to show.
    Wait(2);
    const Quat ferma = sasso->Rotation();
    Wait(4);
    EXPECT_EQ(sasso->Rotation(), ferma);
}

TEST_F(SkimmingTest, TheStoneAndTheBuoyShowAtEveryShapeWhereverTheBuoyIs) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        for (const float x : {-xMassimaBoa, xMassimaBoa}) {
            gioco->boa->SetPosition({x, 0, zBoa});
            // The camera sets its view again in its own frame call after the window changes shape,
            // so frames must pass before anything is measured.
            Step(2);
            const Rect opzioni = OnScreen(*OptionsButton());
            for (const Rect& cosa : {OnScreen(*sasso), OnScreen(*gioco->boa)}) {
                EXPECT_TRUE(Within(cosa, Whole())) << forma.x << "x" << forma.y;
                EXPECT_FALSE(Overlap(cosa, opzioni)) << forma.x << "x" << forma.y;
            }
        }
    }
}

}  // namespace
}  // namespace Toys::Skimming
