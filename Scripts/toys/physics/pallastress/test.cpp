/*
 * Presses, slides and lifts fingers on the ball and reads the depth of the foam at chosen points.
 * Davanti gives those points on the side facing the camera, so that touches there land on the
 * ball. Times and limits follow from Schiuma's constants and the depth and width set in the scene.
 */
#include <set>

#include "Engine/render/Camera.h"
#include "Scripts/toys/physics/pallastress/StressBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PallaAntistress {
namespace {

struct PallaAntistressTest : Testing::ToyTest {
    Handle<StressBall> palla;
    Handle<Schiuma> schiuma;

    // Apart from SetUp so that a test can open the toy again; the handles are found anew each
    // time.
    void Apri() {
        Open("PallaAntistress");
        palla = Find<StressBall>();
        schiuma = Find<Schiuma>();
    }
    void SetUp() override {
        Apri();
        Wait(0.5);
    }

    /// On the ball's skin, facing the camera, about its middle.
    Vec3 Davanti(float x, float y) const {
        const Vec3 mezzo = schiuma->Owner().Position();
        const Vec3 verso = Normalized(Camera::Main()->Owner().Position() - mezzo);
        const Vec3 destra = Normalized(Cross(Axis::up, verso)), su = Cross(verso, destra);
        // The 1.2 is the ball's radius in the scene. An x of 0.35 lands about 0.4 to the side, so
        // points at -0.35 and 0.35 are some 0.79 apart, more than the 0.62 of one dent.
        return mezzo + Normalized(verso + destra * x + su * y) * 1.2f;
    }
};

TEST_F(PallaAntistressTest, EachVisitTheBallTakesOneOfItsColoursAtRandom) {
    std::set<std::tuple<float, float, float>> visti;
    for (int volta = 0; volta < 10; ++volta) {
        Apri();
        const Color colore = palla->materiale->GetColor();
        EXPECT_NE(std::ranges::find(palla->colori, colore), palla->colori.end());
        visti.insert({colore.r, colore.g, colore.b});
    }
    // Not a certainty: with seven equally likely colours, ten visits show fewer than three less
    // than once in ten thousand runs.
    EXPECT_GE(visti.size(), 3u);
}

TEST_F(PallaAntistressTest, AHeldFingerSinksInAndTheFoamFillsBackSlowlyOnceItLifts) {
    const Vec3 punto = Davanti(0, 0);
    Down(punto);
    Wait(0.1);
    const float presto = schiuma->AffondamentoIn(punto);
    // With the first 0.1 s this outlasts tempoPressione, so the dent is at full depth.
    Wait(0.5);
    const float pieno = schiuma->AffondamentoIn(punto);
    EXPECT_GT(presto, 0.02f);
    EXPECT_GT(pieno, 2 * presto) << "it sinks deeper as it is held";
    EXPECT_NEAR(pieno, schiuma->profondita, 0.05f);
    // This point is about 0.79 away, outside the dent.
    EXPECT_LT(schiuma->AffondamentoIn(Davanti(0.8f, 0)), 0.01f) << "and only under the finger";
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);

    Up();
    EXPECT_EQ(Sounds(), 2);
    Wait(0.3);
    // After 0.3 s of a 0.8 s return about 69 percent is left.
    EXPECT_GT(schiuma->AffondamentoIn(punto), 0.5f * pieno) << "foam is slow to come back";
    // From 0.42 down to the cut at 0.0005 takes about 5.4 s.
    EXPECT_TRUE(WaitUntil([&] { return schiuma->IsFermo(); }, 8));
    EXPECT_EQ(schiuma->Affondamento(), 0);
    const uint64_t revisione = schiuma->renderer->mesh->Revision();
    Wait(0.5);
    // An unchanged revision shows that a resting ball no longer edits its mesh.
    EXPECT_EQ(schiuma->renderer->mesh->Revision(), revisione);
}

TEST_F(PallaAntistressTest, ADentFollowsASlidingFingerAndTwoFingersMakeTwo) {
    Down(Davanti(-0.35f, 0), 0);
    Wait(0.5);
    Move(Davanti(0.35f, 0), 0.3, 0);
    Wait(0.3);
    EXPECT_GT(schiuma->AffondamentoIn(Davanti(0.35f, 0)), 0.3f);
    const float lasciato = schiuma->AffondamentoIn(Davanti(-0.35f, 0));
    EXPECT_GT(lasciato, 0.02f) << "the foam it left is still filling back";
    EXPECT_LT(lasciato, 0.3f);

    Down(Davanti(-0.35f, 0.1f), 1);
    Wait(0.5);
    EXPECT_GT(schiuma->AffondamentoIn(Davanti(-0.35f, 0.1f)), 0.3f);
    EXPECT_GT(schiuma->AffondamentoIn(Davanti(0.35f, 0)), 0.3f);
    // Each finger asks for only about 0.14 here.
    EXPECT_LT(schiuma->AffondamentoIn(Davanti(0, 0.05f)), 0.3f) << "between them it is higher";
    Up(0);
    Up(1);
    EXPECT_TRUE(WaitUntil([&] { return schiuma->IsFermo(); }, 8));
}

TEST_F(PallaAntistressTest, AFingerBesideTheBallNeitherPressesNorSounds) {
    Down({0.08f, 0.1f});
    // The finger crosses the ball, but a touch that began beside it must not press.
    Move({0.5f, 0.5f}, 0.3);
    Wait(0.3);
    Up();
    EXPECT_TRUE(schiuma->IsFermo());
    EXPECT_EQ(Sounds(), 0);
}

}  // namespace
}  // namespace Toys::PallaAntistress
