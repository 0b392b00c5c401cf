/*
 * Dials, lifts and tilts the telephone with scripted fingers and checks the controller's fields,
 * the count of sounds and what the screen shows. Winding uses the same angle function as the
 * models, so a finger lands in the hole of the digit asked for. The expected turn of a hole is 300
 * minus its angle.
 */
#include "Scripts/toys/physics/telefono/ControllerTelefono.h"
#include "Scripts/toys/physics/telefono/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Telefono {
namespace {

class TelefonoTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("Telefono");
        gioco = Find<ControllerTelefono>();
        // The handset is a free body and gets a moment to settle on the cradle.
        Wait(0.5);
    }

    /// A point of the dial, clockwise from its bottom, where the finger meets it.
    Vec3 Dial(float gradi, float raggio = raggioCerchioFori) const {
        return gioco->containerDial->PointToWorld(Vec3(SulDial(gradi, raggio), 0));
    }
    /// Puts a finger in the hole of a digit's place and winds it clockwise by `giro` degrees.
    void Carica(float da, float giro, int dito = 0) {
        Down(Dial(da), dito);
        // Steps of 10 degrees stay far below the 100 that counts as a jump.
        for (float fatto = 10; fatto < giro + 5; fatto += 10)
            Move(Dial(da + std::min(fatto, giro)), 0.04, dito);
    }
    bool TonoDiLinea() const { return gioco->audioSourceTuTuu->IsPlaying(); }

    Handle<ControllerTelefono> gioco;
};

TEST_F(TelefonoTest, TheZeroWindsToTheStopWithARatchetAndWhirrsBackToAClick) {
    Carica(angoliFori[9], 330);
    // 300 - 33 = 267, though the finger itself is pushed on to 363, past the zero.
    EXPECT_NEAR(gioco->angoloAttuale, 300 - angoliFori[9], 15);
    EXPECT_LE(gioco->angoloVoluto, gioco->angoloMassimo);
    EXPECT_TRUE(gioco->dialPreso);
    Move(Dial(angoliFori[9] + 200), 0.1);
    EXPECT_GT(gioco->audioSourceAndata->volume, 0);
    EXPECT_EQ(gioco->audioSourceRitorno->volume, 0);

    const int suoni = Sounds();
    Up();
    // The target needs about a second for 267 degrees at 260 a second, so this looks midway.
    Wait(0.3);
    EXPECT_TRUE(gioco->isReturning);
    EXPECT_GT(gioco->audioSourceRitorno->volume, 0.3f);
    EXPECT_EQ(gioco->audioSourceAndata->volume, 0);
    EXPECT_TRUE(WaitUntil([&] { return gioco->angoloAttuale < 0.5f; }, 3));
    EXPECT_FALSE(gioco->isReturning);
    EXPECT_GT(Sounds(), suoni);
    EXPECT_EQ(gioco->audioSourceRitorno->volume, 0);
}

TEST_F(TelefonoTest, EachHoleTurnsOnlyAsFarAsTheStop) {
    // The 1 stops soon, and a finger pushed on past the stop leaves the dial there.
    Carica(angoliFori[0], 120);
    Wait(0.5);
    // 300 - 258 leaves 42 degrees, though the finger goes on for 120.
    EXPECT_NEAR(gioco->angoloAttuale, 300 - angoliFori[0], 12);
    Up();
    EXPECT_TRUE(WaitUntil([&] { return gioco->angoloAttuale < 0.5f; }, 3));

    // A finger that lands beyond the stop takes nothing.
    Carica(310, 30);
    // 310 is beyond `angoloMassimo`, so the press is refused and the moves after it find no dial
    // taken.
    EXPECT_FALSE(gioco->dialPreso);
    EXPECT_EQ(gioco->angoloVoluto, 0);
}

TEST_F(TelefonoTest, AFingerThatJumpsAcrossTheDialLeavesItWhereItWas) {
    Carica(angoliFori[9], 60);
    Wait(0.4);
    const float angolo = gioco->angoloAttuale;
    // Given almost no time, so that the 150 degrees arrive as one jump and not as small steps that
    // the dial would follow.
    Move(Dial(angoliFori[9] + 60 + 150), 0.001);
    Wait(0.3);
    EXPECT_NEAR(gioco->angoloAttuale, angolo, 1);
}

TEST_F(TelefonoTest, OnlyTheFingerInTheDialTurnsIt) {
    Carica(angoliFori[9], 90);
    Wait(0.4);
    const float angolo = gioco->angoloAttuale;
    Down(gioco->cornetta, 1);
    Move(Testing::Spot(gioco->cornetta) + Vec2(0.05f, 0.1f), 0.3, 1);
    EXPECT_NEAR(gioco->angoloAttuale, angolo, 1);
    Up(1);
    Up();
}

TEST_F(TelefonoTest, LiftingTheHandsetPlaysTheToneAndLayingItDownStopsIt) {
    // Starting on the cradle must not count as a change.
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FALSE(TonoDiLinea());
    const Vec3 cradle = gioco->cornetta->Position();
    Down(gioco->cornetta);
    Move(Testing::Spot(gioco->cornetta) + Vec2(-0.1f, 0.2f), 0.5);
    Wait(0.5);
    EXPECT_FALSE(gioco->IsCornettaAbbassata());
    EXPECT_TRUE(TonoDiLinea());
    // The knock of the handset, and the tone.
    EXPECT_EQ(Sounds(), 2);
    Move(cradle, 0.5);
    Wait(0.5);
    Up();
    EXPECT_TRUE(WaitUntil([&] { return gioco->IsCornettaAbbassata(); }, 3));
    Wait(0.2);
    EXPECT_FALSE(TonoDiLinea());
    // Laying it down adds one knock; stopping the tone adds nothing.
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(TelefonoTest, TheHandsetStaysInSightWhereverItIsDragged) {
    for (const Int2& forma : {Shapes().front(), Shapes().back()}) {
        Resize(forma);
        for (const Vec2& angolo : {Vec2(0.02f, 0.98f), Vec2(0.98f, 0.98f), Vec2(0.02f, 0.02f)}) {
            SCOPED_TRACE(fmt::format("{}x{} at {} {}", forma.x, forma.y, angolo.x, angolo.y));
            Down(gioco->cornetta);
            Move(angolo, 0.5);
            Wait(0.8);
            // Checked while still held, since the box bounds the drag and not a handset that
            // falls.
            EXPECT_TRUE(Within(OnScreen(*gioco->cornetta), Whole()));
            Up();
            Wait(1.5);
        }
    }
}

TEST_F(TelefonoTest, TiltingTheDeviceTiltsTheView) {
    const Quat dritto = gioco->pernoCamera->Rotation();
    // A reading of 0.2 puts the view a fifth of the way from -14 to 4 degrees, at about -10.
    Tilt({0, -0.2f, -0.98f});
    Wait(1);
    EXPECT_GT(Angle(dritto, gioco->pernoCamera->Rotation()), 5);
}

}  // namespace
}  // namespace Toys::Telefono
