#include "Scripts/toys/surface/temperamatite/Matita.h"
#include "tests/support/ToyTest.h"

namespace Toys::Temperamatite {
namespace {

struct TemperamatiteTest : Testing::ToyTest {
    Handle<Matita> gioco;

    void SetUp() override {
        Open("Temperamatite");
        gioco = Find<Matita>();
        Wait(0.3);
    }
    /// A point on the circle about the sharpener, `gradi` clockwise from the top as seen.
    Vec3 Giro(float gradi, float raggio = 1.2f) const {
        const float a = gradi * pi / 180;
        return gioco->centroAngolo->Position() + Vec3(std::sin(a), std::cos(a), 0) * raggio;
    }
    /// Circles the finger `giri` rounds, clockwise when `verso` is 1, in steps of `passo` degrees.
    void Circonda(float giri, float verso = 1, float passo = 8) {
        Down(Giro(0));
        for (float g = passo; g <= giri * 360; g += passo) Move(Giro(verso * g), 0.02);
        Up();
    }
};

TEST_F(TemperamatiteTest, ItOpensWithAFullPencilInside) {
    EXPECT_TRUE(gioco->matitaInserita);
    EXPECT_EQ(gioco->lunghezzaNormalizzata, 0);
    EXPECT_EQ(gioco->lunghezza, 4);
    EXPECT_NEAR(gioco->manico->LocalScale().z, 4, 1e-4f);
    EXPECT_GT(gioco->maxGirata, 1000);
}

TEST_F(TemperamatiteTest, CirclingTheSharpeningWayShortensItWithFeedbackPerThreshold) {
    Circonda(1);
    const float girata = gioco->girataAttuale;
    EXPECT_GT(girata, 300);
    EXPECT_LT(gioco->lunghezza, 4);
    EXPECT_NEAR(gioco->lunghezza, Lerp(4.0f, 0.6f, girata / gioco->maxGirata), 1e-3f);
    EXPECT_NEAR(gioco->manico->LocalScale().z, gioco->lunghezza, 1e-3f);
    // Once per threshold reached, not per event: steps of 8 degrees reach 12 every second step.
    EXPECT_NEAR(Vibrations(), girata / 16, 1);
    EXPECT_EQ(Sounds(), 2 * Vibrations());

    // The other way turns the pencil back but sharpens nothing.
    const int suoni = Sounds();
    const Quat prima = gioco->containerMatita->Rotation();
    Circonda(1, -1);
    EXPECT_NEAR(gioco->girataAttuale, girata, 10);
    EXPECT_LE(Sounds() - suoni, 2);
    EXPECT_GT(Angle(gioco->containerMatita->Rotation(), prima), 1);
}

TEST_F(TemperamatiteTest, AFlickAcrossTheSharpenerCountsForNothing) {
    Down(Giro(0));
    Move(Giro(100), 0.02);
    Move(Giro(200), 0.02);
    Up();
    EXPECT_LT(gioco->girataAttuale, 30);
}

TEST_F(TemperamatiteTest, ASharpenedPencilSlidesOutAndANewOneComesIn) {
    Circonda(4.2f);
    EXPECT_FALSE(gioco->matitaInserita);
    EXPECT_EQ(gioco->matiteAppuntite, 1);
    EXPECT_EQ(gioco->istruzioni->LocalScale().x < 0.5f || !gioco->istruzioniAttive, true);
    // Turning while it is out does nothing.
    Circonda(0.5f);
    ASSERT_TRUE(WaitUntil([&] { return gioco->matitaInserita; }, 4));
    EXPECT_EQ(gioco->scrittaPunti->text, "1");
    EXPECT_EQ(gioco->lunghezza, 4);
    EXPECT_EQ(gioco->girataAttuale, 0);
    EXPECT_NEAR(gioco->manico->LocalScale().z, 4, 1e-4f);
    EXPECT_LT(Length(gioco->containerMatita->Position() - gioco->matitaNelTemperino->Position()),
              1e-3f);
    Circonda(1);
    EXPECT_GT(gioco->girataAttuale, 300);
}

}  // namespace
}  // namespace Toys::Temperamatite
