#include <cmath>

#include "Art/sounds/Sounds.h"
#include "Scripts/toys/physics/ingranaggi/GestoreIngranaggi.h"
#include "Scripts/toys/physics/ingranaggi/IngranaggiNuovi.h"
#include "tests/support/ToyTest.h"

namespace Toys::Ingranaggi {
namespace {

class IngranaggiTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Ingranaggi");
        gioco = Find<IngranaggiNuovi>();
        // Until the device's tilt has been read, the view would swing at the first touch.
        Wait(1);
    }

    /// A point on the circle of `raggio` round the knob, `gradi` counter-clockwise from its right.
    Vec3 Attorno(float gradi, float raggio = 1) const {
        const Vec3 centro = gioco->manopola->Position();
        return centro + raggio * Vec3(std::cos(Radians(gradi)), std::sin(Radians(gradi)), 0);
    }

    /// Circles the knob with a finger already down, from `da` by `giro` degrees, 4 degrees a frame.
    void Gira(float da, float giro, int dito = 0, float raggio = 1) {
        const int passi = static_cast<int>(std::abs(giro) / 4);
        for (int i = 1; i <= passi; ++i)
            Move(Attorno(da + giro * static_cast<float>(i) / passi, raggio), 1.0 / 60, dito);
    }

    float Angolo(const Handle<Object>& oggetto) const { return oggetto->WorldEuler().z; }

    float Giro(size_t i) const {
        return gioco->listaIngranaggi[i]->mesh->WorldEuler().z;
    }

    static float Differenza(float da, float a) {
        return std::remainder(a - da, 360.0f);
    }

    Handle<IngranaggiNuovi> gioco;
};

TEST_F(IngranaggiTest, CirclingTheKnobTurnsEveryGearAtItsRatioClicksAndCoastsToAStop) {
    const float manopola = Angolo(gioco->manopola);
    const float primo = Giro(0), secondo = Giro(1);
    Down(Attorno(0));
    EXPECT_TRUE(gioco->tutorialTolto);
    Gira(0, 60);
    // The knob, with its handle, follows the finger round.
    EXPECT_NEAR(Differenza(manopola, Angolo(gioco->manopola)), 60, 4);
    EXPECT_NEAR(Differenza(primo, Giro(0)), 60, 4);
    EXPECT_NEAR(Differenza(secondo, Giro(1)), -60.0f * 24 / 14, 7);
    EXPECT_GE(Sounds(), 3);
    EXPECT_GT(Vibrations(), 0);

    // Let go, it runs on, slows and comes to a dead stop.
    Up();
    const float lasciato = Giro(0);
    Wait(0.3);
    EXPECT_GT(std::abs(Differenza(lasciato, Giro(0))), 2);
    EXPECT_TRUE(WaitUntil([&] { return gioco->deltaAngolo == 0; }, 15));
    const float fermo = Giro(0);
    Wait(1);
    EXPECT_EQ(Giro(0), fermo);
    EXPECT_FALSE(gioco->istruzioni->Owner().IsActive());
    EXPECT_FALSE(gioco->istruzioniManopola->Owner().IsActive());
}

TEST_F(IngranaggiTest, AFingerOnTheFirstGearTurnsItLikeTheKnobAndStopsItWithAClang) {
    // Near the teeth, well beyond the knob.
    constexpr float bordo = 2.4f;
    const float primo = Giro(0);
    Down(Attorno(0, bordo));
    Gira(0, 60, 0, bordo);
    EXPECT_NEAR(Differenza(primo, Giro(0)), 60, 4);
    Up();
    Wait(0.2);
    ASSERT_NE(gioco->deltaAngolo, 0);

    const int prima = Sounds();
    Down(Attorno(200, bordo));
    EXPECT_GT(Sounds(), prima);
    EXPECT_EQ(gioco->deltaAngolo, 0);
    EXPECT_TRUE(gioco->particelleBlocco->IsPlaying());
    Up();
}

TEST_F(IngranaggiTest, AFastDragTurnsTheKnobByTenDegreesAFrameAtMost) {
    Down(Attorno(0));
    const float manopola = Angolo(gioco->manopola);
    Move(Attorno(80), 0, 0);
    Step();
    EXPECT_NEAR(gioco->deltaAngolo, 10, 1e-3f);
    Step();
    EXPECT_NEAR(Differenza(manopola, Angolo(gioco->manopola)), 10, 0.5f);
    Up();
}

TEST_F(IngranaggiTest, AFingerOnTurningGearsStopsThemWithAClangButStillGearsStayQuiet) {
    const Handle<Object> terzo = gioco->listaIngranaggi[2]->Owner();
    Tap(terzo);
    EXPECT_EQ(Sounds(), 0);

    Down(Attorno(0));
    Gira(0, 90);
    Up();
    Wait(0.2);
    ASSERT_NE(gioco->deltaAngolo, 0);
    const int prima = Sounds();
    Down(terzo);
    EXPECT_GT(Sounds(), prima);
    const int clic = Sounds();
    Up();
    EXPECT_EQ(gioco->deltaAngolo, 0);
    EXPECT_TRUE(gioco->particelleBlocco->IsPlaying());
    EXPECT_EQ(Sounds(), clic);
    const float fermo = Giro(2);
    Wait(0.5);
    EXPECT_EQ(Giro(2), fermo);
}

TEST_F(IngranaggiTest, OnlyTheFingerThatTookTheKnobTurnsIt) {
    Down(Attorno(0), 0);
    Step();
    // A second finger lands on a gear, inside the knob's widened reach, and circles.
    Down(Attorno(90, 3), 1);
    for (int i = 1; i <= 20; ++i) Move(Attorno(90 + 4.0f * i, 3), 1.0 / 60, 1);
    EXPECT_EQ(gioco->deltaAngolo, 0);
    Up(1);
    Gira(0, 40, 0);
    EXPECT_GT(gioco->deltaAngolo, 0);
    Up(0);
}

TEST_F(IngranaggiTest, TiltSwingsTheViewOnlyOnceTheHintHasGone) {
    const Quat roll = gioco->roll->Rotation(), yaw = gioco->yaw->Rotation();
    Tilt({0.6f, 0.3f, -0.6f});
    Wait(1);
    EXPECT_EQ(gioco->yaw->Rotation(), yaw);
    EXPECT_EQ(gioco->roll->Rotation(), roll);

    Tap(Vec2(0.5f, 0.97f));
    Wait(2);
    EXPECT_NEAR(gioco->yaw->WorldEuler().y, 12, 0.5f);
    EXPECT_NEAR(gioco->roll->WorldEuler().x, 14, 0.5f);
    Tilt({-0.6f, -0.8f, -0.3f});
    Wait(2);
    EXPECT_NEAR(std::remainder(gioco->yaw->WorldEuler().y, 360.0f), -12, 0.5f);
    EXPECT_NEAR(std::remainder(gioco->roll->WorldEuler().x, 360.0f), 0, 0.5f);

    for (const Int2& forma : Shapes()) {
        SCOPED_TRACE(forma.x * 10000 + forma.y);
        Resize(forma);
        Step(2);
        for (const auto& ingranaggio : gioco->listaIngranaggi)
            EXPECT_TRUE(Within(OnScreen(ingranaggio->Owner()), Whole()));
        EXPECT_FALSE(Overlap(OnScreen(*gioco->manopola), OnScreen(*OptionsButton())));
    }
}

/// The older crank, on a handle swung round its pivot by a body.
TEST_F(IngranaggiTest, TheCrankTurnsItsGearsByTheirRatiosAndClicksOnlyAfterItsFirstTenthOfASecond) {
    Object& banco = Toy()->AddChild("Manovella");
    Object& perno = banco.AddChild("Perno");
    Object& maniglia = banco.AddChild("Maniglia", {0, 1, 0});
    Body2D& corpo = maniglia.Add<Body2D>();
    corpo.SetKinematic(true);
    auto& gestore = banco.Add<GestoreIngranaggi>();
    gestore.suono = Art::Sounds::Ratchet().front();
    gestore.manovella = maniglia;
    gestore.pernoManovella = perno;
    gestore.manovellaRigid = corpo;
    gestore.ingranaggi = {banco.AddChild("Grande"), banco.AddChild("Piccolo")};
    gestore.damping = {1, -2};
    gestore.sogliaSuono = 30;

    const auto porta = [&](float gradi) {
        corpo.MoveTo(Vec2(std::sin(Radians(gradi)), std::cos(Radians(gradi))));
        Step();
    };
    // Swung at once through 90 degrees as it settles: no click.
    porta(90);
    Step(2);
    EXPECT_EQ(Sounds(), 0);
    Wait(0.2);

    // Clockwise from the right to the bottom, in steps of 10 degrees: a click every 40.
    for (int gradi = 100; gradi <= 180; gradi += 10) porta(static_cast<float>(gradi));
    Step(2);
    EXPECT_NEAR(gestore.angolo, 180, 0.5f);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_NEAR(std::remainder(gestore.ingranaggi[0]->LocalEuler().z - (360 - 180), 360.0f), 0, 0.5f);
    EXPECT_NEAR(std::remainder(gestore.ingranaggi[1]->LocalEuler().z - (360 + 360), 360.0f), 0, 0.5f);
}

}  // namespace
}  // namespace Toys::Ingranaggi
