/*
 * Plays the spinner scene with scripted fingers and reads the toy's public fields to check drive,
 * coast, hum, hold and buzz. The fixture opens the scene for each test and turns clock-style
 * angles into points to touch, on which sweeps and launches build. Spin counts positive clockwise,
 * while the object's own z angle falls as it turns that way.
 */
#include "Scripts/toys/physics/spinner/Spinner.h"
#include "tests/support/ToyTest.h"

namespace Toys::Spinner {
namespace {

struct SpinnerTest : Testing::ToyTest {
    Handle<Spinner> gioco;

    void SetUp() override {
        Open("Spinner");
        gioco = Find<Spinner>();
    }

    /// A point at `angolo` degrees clockwise from up, `raggio` from the middle.
    Vec3 Punto(float angolo, float raggio = 0.7f) const {
        return gioco->spinner->Position() + Vec3(Direction(90 - angolo) * raggio, 0);
    }
    /// Sweeps a finger round from `da` to `a` degrees, leaving it down.
    void Giro(float da, float a, double secondi) {
        Down(Punto(da));
        constexpr int passi = 12;
        // Multiplying before dividing lands the last step on `a`. A launch over 400 degrees moves
        // about 33 a step, well under the half turn at which the direction would be in doubt.
        for (int i = 1; i <= passi; ++i) Move(Punto(da + (a - da) * i / passi), secondi / passi);
    }
    /// Sets it spinning clockwise, fast.
    void Lancia() {
        Giro(0, 400, 0.2);
        Up();
        ASSERT_GT(gioco->angoloInerzia, 10);
    }
    float Angolo() const { return gioco->spinner->LocalEuler().z; }
};

TEST_F(SpinnerTest, TheFingerAngleRunsClockwiseFromUp) {
    const Vec3 centro(1, 2, 0);
    const std::pair<Vec3, float> casi[]{{{1, 3, 0}, 0},   {{2, 2, 0}, 90}, {{1, 1, 0}, 180},
                                        {{0, 2, 0}, 270}, {{2, 3, 0}, 45}, {{0, 3, 0}, 315}};
    for (const auto& [punto, angolo] : casi) EXPECT_NEAR(AngoloDito(punto, centro), angolo, 1e-3f);
}

TEST_F(SpinnerTest, ASweepTurnsItAndTheReleaseCoastsWithAHumThatBrakesToRest) {
    const float prima = Angolo();
    Giro(0, 90, 0.5);
    EXPECT_TRUE(gioco->premuto);
    // The signed shorter way round, so crossing zero does not matter: from 10 to 280 counts as
    // -90.
    EXPECT_NEAR(DeltaAngle(prima, Angolo()), -90, 3) << "the lobe follows the finger round";
    Up();
    const float lancio = gioco->angoloInerzia;
    EXPECT_GT(lancio, 0);
    EXPECT_NEAR(gioco->myAudio->volume, lancio / gioco->clampInerzia, 0.02f);

    Lancia();
    EXPECT_LE(gioco->angoloInerzia, gioco->clampInerzia);
    EXPECT_GT(gioco->myAudio->volume, 0.5f);
    Wait(1);
    EXPECT_LT(gioco->angoloInerzia, gioco->clampInerzia);
    // From 40, losing 3 each second as in the header's defaults, rest comes after some 13 seconds,
    // and the brake must land on zero exactly.
    ASSERT_TRUE(WaitUntil([&] { return gioco->angoloInerzia == 0; }, 20));
    EXPECT_EQ(gioco->myAudio->volume, 0);
    const float ferma = Angolo();
    Wait(0.5);
    EXPECT_EQ(Angolo(), ferma);
}

TEST_F(SpinnerTest, AReleaseAcrossTheTopSpinsItTheWayTheFingerWent) {
    // Each sweep is twelve steps of 5 degrees across the point where the finger's angle jumps
    // between 360 and 0. A plain difference there would be about 355 the wrong way and fail both
    // checks.
    for (const auto& [da, a] : {std::pair{330.0f, 390.0f}, std::pair{30.0f, -30.0f}}) {
        Giro(da, a, 0.2);
        Up();
        EXPECT_GT(gioco->angoloInerzia * (a - da), 0) << da << " to " << a;
        EXPECT_LT(std::abs(gioco->angoloInerzia), 10);
        Tap(Punto(90));
    }
}

TEST_F(SpinnerTest, AFingerHeldOnAFastSpinnerStopsItButATapDoesNot) {
    Lancia();
    Tap(Punto(90));
    EXPECT_GT(gioco->angoloInerzia, 10) << "a tap is shorter than the hold";
    // The tap is over: a finger that lands off the spinner now does nothing to it.
    Down(Vec2(0.5f, 0.05f));
    Wait(0.5);
    Up();
    EXPECT_GT(gioco->angoloInerzia, 10);

    Down(Punto(90));
    Wait(0.1);
    EXPECT_TRUE(gioco->toccato);
    EXPECT_GT(gioco->angoloInerzia, 0);
    // With the 0.1 before, this passes the 0.25 hold; the same finger then drives the stopped
    // spinner.
    Wait(0.3);
    EXPECT_EQ(gioco->angoloInerzia, 0);
    EXPECT_TRUE(gioco->premuto);
    Up();
    EXPECT_FALSE(gioco->premuto);
}

TEST_F(SpinnerTest, TheCapOfAFastSpinnerBuzzesUnderAFingerAndTwoFingersDoNothing) {
    Lancia();
    Down(gioco->spinner->Position());
    Down(Punto(180), 1);
    Wait(0.5);
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_GT(gioco->angoloInerzia, 10) << "no hold is counted under two fingers";
    Up(1);
    Up();

    Down(gioco->spinner->Position());
    // Longer than the 0.12 between buzzes, shorter than the 0.25 hold.
    Wait(0.2);
    EXPECT_GT(Vibrations(), 0);
    Up();
    ASSERT_TRUE(WaitUntil([&] { return gioco->angoloInerzia == 0; }, 20));
    const int buzz = Vibrations();
    Down(gioco->spinner->Position());
    Wait(0.5);
    EXPECT_EQ(Vibrations(), buzz);
}

}  // namespace
}  // namespace Toys::Spinner
