/*
 * Plays the garden with simulated touches and checks the blades, sounds and vibrations that
 * follow. The fixture opens the toy by name and finds its controller, and its helpers pick the
 * blade nearest to a point and hold a finger down. Within a test the steps build on each other: a
 * blade must be grown before it can flower, be cut or be pushed aside.
 */
#include "Scripts/toys/music/giardino/ControllerGiardino.h"
#include "tests/support/ToyTest.h"

namespace Toys::Giardino {
namespace {

class GiardinoTest : public Testing::ToyTest {
protected:
    void SetUp() override {
        Open("QGiardino");
        giardino = Find<ControllerGiardino>();
    }

    /// The blade nearest to a point of the bed.
    const ControllerGiardino::Oggetto& Filo(float x, float z) const {
        // A height shared by all blades does not change which is nearest, so y = 0 will do. The
        // result is dereferenced, so the list must not be empty.
        return *std::ranges::min_element(giardino->listaOggetti, {}, [&](const auto& filo) {
            return Distance(filo.posizione, Vec3(x, 0, z));
        });
    }
    void Hold(Vec3 punto) {
        Down(punto);
        Wait(0.8);
        Up();
    }

    Handle<ControllerGiardino> giardino;
};

TEST_F(GiardinoTest, ABladeGrowsFlowersAndIsCut) {
    ASSERT_EQ(giardino->listaOggetti.size(), 1000u);
    const auto& filo = Filo(0, 0);
    Hold(filo.posizione);
    EXPECT_NEAR(filo.filoErba->LocalScale().y, 1, 0.01);
    EXPECT_EQ(Filo(2, 2).valoreScala, 0);
    // Half a unit off is beyond `raggioDito`, which the scene sets to 0.36.
    Hold(filo.posizione + Vec3(0.5f, 0, 0));
    EXPECT_NEAR(filo.valoreScala, 1, 0.01) << "the rim of the brush must not shrink it";

    Tap(giardino->bottoneFiore);
    Wait(0.3);
    Tap(giardino->selettoreColori->Child(2));
    EXPECT_FALSE(giardino->isSelettoreAperto);
    Hold(filo.posizione);
    EXPECT_TRUE(filo.spriteFiore->IsLive());
    EXPECT_EQ(filo.spriteFiore->color, giardino->coloriDisponibili[2]);

    Tap(giardino->bottoneErba);
    Hold(filo.posizione);
    EXPECT_FALSE(filo.spriteFiore->IsLive());

    Tap(giardino->bottoneForbici);
    // Counted after the tap on the button, so that a click of its own is not taken for a snip.
    const int suoni = Sounds();
    Hold(filo.posizione);
    Wait(1);
    EXPECT_LT(filo.valoreScala, 0.01);
    EXPECT_EQ(Sounds(), suoni + 1) << "bare soil gives no more snips";
}

TEST_F(GiardinoTest, OnlyAMovingFingerRustlesAndVibrates) {
    Down(Filo(-1, 0).posizione);
    Wait(0.5);
    EXPECT_EQ(giardino->suonoErba->volume, 0);
    EXPECT_EQ(Vibrations(), 0);
    Move(Filo(1, 0).posizione, 0.5);
    EXPECT_GT(giardino->suonoErba->volume, 0.9);
    EXPECT_GT(Vibrations(), 0);
    Wait(0.6);
    EXPECT_LT(giardino->suonoErba->volume, 0.01);
}

TEST_F(GiardinoTest, TouchedBladesPartSinkAndSpringBack) {
    // 0.4 is nearly two spacings of 0.2075, so these are three different blades.
    const auto &centro = Filo(0, 0), &sinistra = Filo(-0.4f, 0), &destra = Filo(0.4f, 0);
    Hold(centro.posizione);
    Tap(giardino->bottoneTocca);
    Down(centro.posizione);
    Wait(1);
    EXPECT_NEAR(centro.valoreScala, 1 - giardino->altezzaTocco, 0.02);
    EXPECT_LT(sinistra.filoErba->Up().x, -0.3);
    EXPECT_GT(destra.filoErba->Up().x, 0.3);
    Up();
    Wait(2);
    EXPECT_NEAR(centro.valoreScala, 1, 0.02);
    EXPECT_GT(destra.filoErba->Up().y, 0.95);
}

}  // namespace
}  // namespace Toys::Giardino
