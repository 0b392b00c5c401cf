/*
 * Plays the finger scale through simulated touches and checks the count, the angle of the dial,
 * the clicks and the layout. Each test opens the toy afresh in SetUp and places its fingers with
 * SulPiatto, on the plate, or Accanto, off it. The dial is read through Quadrante, which first
 * waits a second, so reading it also moves time on.
 */
#include "Scripts/toys/physics/bilancia/Bilancia.h"
#include "Scripts/toys/physics/bilancia/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Bilancia {
namespace {

struct BilanciaTest : Testing::ToyTest {
    Handle<Bilancia> bilancia;

    void SetUp() override {
        Open("Bilancia");
        bilancia = Find<Bilancia>();
    }

    /// On the plate, spread about its middle.
    Vec3 SulPiatto(int dito) const {
        // Finger 0 lands in the middle and the others on a ring of radius 1.4, 50 degrees apart,
        // so fingers 1 to 7 stand at 50 to 350 degrees and none coincide.
        return bilancia->myCollider2D->Owner().Position() +
               Vec3(Direction(50.0f * dito) * (dito == 0 ? 0 : 1.4f), 0);
    }
    /// Beside the scale, on the table, or on its dial.
    static Vec3 Accanto(int dito) {
        return dito % 2 ? Vec3(centroQuadrante, -altezzaCorpo)
                        : Vec3(misureCorpo.x / 2 + 0.2f, 2.0f - dito, 0);
    }
    /// Where the dial stands once it has settled.
    float Quadrante() {
        Wait(1);
        // Moves the wrap from 0 to -1, so that a dial resting a little short of zero still reads
        // near it: 359.8 becomes 360.8, wraps to 0.8 and gives -0.2.
        return Repeat(bilancia->ruota->LocalEuler().z + 1, 360) - 1;
    }
};

TEST_F(BilanciaTest, EachFingerOnTheScreenTurnsTheDialWhileOneRestsOnThePlate) {
    Down(SulPiatto(0), 0);
    EXPECT_EQ(bilancia->tocchi, 1);
    // A finger is worth 45 degrees, so three give 135 and seven 315; eight would make a full turn,
    // which looks the same as an empty scale.
    EXPECT_NEAR(Quadrante(), 45, 0.5f);
    // Fingers beside the plate count as soon as one lies on it.
    Down(Accanto(1), 1);
    Down(Accanto(2), 2);
    EXPECT_EQ(bilancia->tocchi, 3);
    EXPECT_NEAR(Quadrante(), 135, 0.5f);
    for (int dito = 3; dito < 7; ++dito) Down(SulPiatto(dito), dito);
    EXPECT_NEAR(Quadrante(), 315, 0.5f);

    Down(SulPiatto(7), 7);
    EXPECT_EQ(bilancia->tocchi, 0) << "eight fingers are too many to weigh";
    EXPECT_NEAR(Quadrante(), 0, 0.5f);
    Up(7);
    Step();
    EXPECT_EQ(bilancia->tocchi, 7);
    // Finger 0 lifts last, so the plate stays touched until the end.
    for (int dito = 6; dito >= 0; --dito) Up(dito);
    Step();
    EXPECT_EQ(bilancia->tocchi, 0);
    EXPECT_NEAR(Quadrante(), 0, 0.5f);
}

TEST_F(BilanciaTest, FingersBesideThePlateLeaveTheDialWhereItWasUntilAllHaveLifted) {
    Down(Accanto(0), 0);
    Down(Accanto(1), 1);
    EXPECT_EQ(bilancia->tocchi, 0);
    // The third finger on the screen makes the count three, hence 135 degrees.
    Down(SulPiatto(0), 2);
    Up(2);
    EXPECT_NEAR(Quadrante(), 135, 0.5f) << "held at the count of the last finger on the plate";
    Up(1);
    EXPECT_NEAR(Quadrante(), 135, 0.5f);
    Up(0);
    EXPECT_NEAR(Quadrante(), 0, 0.5f);
}

TEST_F(BilanciaTest, OnlyAFingerLandingOnThePlateOrLeavingItClicks) {
    Down(Accanto(0), 0);
    Up(0);
    Tap(Accanto(1));
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);

    Down(SulPiatto(0), 0);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(Vibrations(), 1);
    Down(Accanto(0), 1);
    Wait(0.5);
    Up(1);
    EXPECT_EQ(Sounds(), 1) << "neither the landing nor the lifting of a finger beside it";
    Wait(0.5);
    Up(0);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(Vibrations(), 2);
}

TEST_F(BilanciaTest, TheWholePlateAndDialStayInViewAtEveryShape) {
    for (const Int2& misura : Shapes()) {
        SCOPED_TRACE(testing::Message() << misura.x << "x" << misura.y);
        Resize(misura);
        Wait(0.1);
        EXPECT_TRUE(Within(OnScreen(bilancia->myCollider2D->Owner()), Whole()));
        EXPECT_TRUE(Within(OnScreen(*bilancia->ruota), Whole()));
        EXPECT_FALSE(
            Overlap(OnScreen(bilancia->myCollider2D->Owner()), OnScreen(*OptionsButton())));
        Down(SulPiatto(0));
        EXPECT_EQ(bilancia->tocchi, 1);
        // Lifted before the next shape, so that each count starts from an empty screen.
        Up();
        Wait(0.3);
    }
}

}  // namespace
}  // namespace Toys::Bilancia
