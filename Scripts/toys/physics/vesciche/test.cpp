/*
 * Plays the finished bladder toy through simulated fingers and button taps, and reads the results
 * from the controller and its pockets. The helpers address bladders by their place in the ring,
 * where number 6 lies opposite 0 and number 9 opposite 3, so a touch on one leaves the other out
 * of reach. The limits follow from the scene's speeds and curve and need another look when those
 * change.
 */
#include "Engine/ui/UiButton.h"
#include "Scripts/toys/physics/vesciche/ControllerVesciche.h"
#include "Scripts/toys/physics/vesciche/Modelli.h"
#include "tests/support/ToyTest.h"

namespace Toys::Vesciche {
namespace {

struct VescicheTest : Testing::ToyTest {
    Handle<ControllerVesciche> gioco;
    std::vector<Handle<UiButton>> bottoni;

    void SetUp() override {
        Open("Vesciche");
        gioco = Find<ControllerVesciche>();
        bottoni = FindAll<UiButton>();
        // Fatal, because the tests index both buttons.
        ASSERT_EQ(bottoni.size(), 2u);
        // Gives the scripts time to start and the face points time to be worked out before a test
        // aims at them.
        Wait(0.3);
    }

    /// On top of a bladder's face.
    Vec3 Sopra(int i) const { return gioco->vesciche[i]->posizioneFaccia + Vec3(0, 0.15f, 0); }
    float Gonfio(int i) const { return gioco->vesciche[i]->deformazione; }
    Color Colore(int i) const { return gioco->vesciche[i]->mesh->OwnMaterial().GetColor(); }
    bool TuttePiatte() const {
        return std::ranges::all_of(gioco->vesciche, [](const Handle<VescicheCalmora>& vescica) {
            return vescica->deformazione == 0;
        });
    }
};

TEST_F(VescicheTest, HoldingSwellsAndColoursTheNearestAndLiftingLetsThemDown) {
    Down(Sopra(0));
    Wait(1);
    // After a second at a tenth of the gap per frame, the swell is practically at its target, so
    // 55 is a loose floor; 80 is the most the controller aims for.
    EXPECT_GT(Gonfio(0), 55);
    EXPECT_LE(Gonfio(0), 80);
    EXPECT_GT(Gonfio(0), Gonfio(1));
    // Bladder 6 is about 2.1 units away, well past the one unit at which the curve falls to 0.
    EXPECT_EQ(Gonfio(6), 0);
    EXPECT_NEAR(gioco->vesciche[0]->mesh->BlendWeight(0), Gonfio(0), 0.5f);
    EXPECT_GT(Vibrations(), 0);
    // The press plays the sound; the hold, which runs on every frame, adds none.
    EXPECT_EQ(Sounds(), 1);

    Up();
    // Falling by 60 a second, even a swell of 80 is gone in 1.4 seconds.
    EXPECT_TRUE(WaitUntil([&] { return TuttePiatte(); }, 3));
    Wait(0.1);
    // At zero swell the mix gives the flat colour itself, so an exact match is fair.
    for (int i = 0; i < numeroVesciche; ++i) EXPECT_EQ(Colore(i), gioco->coloreSgonfio) << i;
}

TEST_F(VescicheTest, NothingDeflatesWhileAFingerIsOnTheToyAndAButtonSwellsNothing) {
    Down(Sopra(3), 0);
    Wait(1);
    const float gonfio = Gonfio(3);
    // A second finger on a button reads no point on the toy.
    Down(bottoni[0]->Owner(), 1);
    Wait(0.3);
    EXPECT_GE(Gonfio(3), gonfio - 0.01f);
    EXPECT_EQ(Gonfio(9), 0);
    Up(1);

    // Lifted, the first finger stops the swelling; the second, still on the toy, holds it.
    Down(Sopra(9), 1);
    Wait(0.1);
    Up(0);
    const float tenuto = Gonfio(3), secondo = Gonfio(9);
    // Deflating would take 30 off in this time, so unchanged values show that the remaining finger
    // holds both.
    Wait(0.5);
    EXPECT_FLOAT_EQ(Gonfio(3), tenuto);
    EXPECT_FLOAT_EQ(Gonfio(9), secondo);
    Up(1);
    EXPECT_TRUE(WaitUntil([&] { return TuttePiatte(); }, 3));
}

TEST_F(VescicheTest, ThePocketInTheMiddleGrowsWhileHeldAndShrinksOnceLifted) {
    const Handle<Vescica> centro = Find<Vescica>();
    Down(centro->Owner());
    Wait(0.6);
    EXPECT_TRUE(centro->isGonfiando);
    EXPECT_GT(centro->scala, 1.15f);
    // The slack allows for the last step, which may carry the scale past its limit: 0.02 at 60
    // frames a second.
    EXPECT_LE(centro->scala, centro->scalaMassima + 0.05f);
    Up();
    EXPECT_FALSE(centro->isGonfiando);
    EXPECT_TRUE(WaitUntil([&] { return centro->scala < centro->scalaMinima; }, 2));
    EXPECT_GT(centro->scala, centro->scalaMinima - 0.05f);
    // Sliding off ends the growth too.
    Down(centro->Owner());
    // The face is about one unit from the centre, beyond the middle pocket's collider of radius
    // 0.5.
    Move(Sopra(0) + Vec3(0, 0, 0), 0.2);
    EXPECT_FALSE(centro->isGonfiando);
    Up();
}

TEST_F(VescicheTest, TheButtonsCycleTheColourPairsAndTurnTheToy) {
    const int coppie = std::ssize(gioco->coppieColori);
    // Counting starts at 1 because the toy opens on pair 0; with four pairs the last tap wraps
    // back to it.
    for (int volta = 1; volta <= coppie; ++volta) {
        Tap(bottoni[0]->Owner());
        ASSERT_EQ(gioco->colore, volta % coppie);
        EXPECT_EQ(gioco->coloreGonfio, gioco->coppieColori[volta % coppie].coloreDue);
        EXPECT_EQ(gioco->coloreSgonfio, gioco->coppieColori[volta % coppie].coloreUno);
    }
    // One click for each tap, and no sound from the toy itself.
    EXPECT_EQ(Sounds(), coppie);

    const Object& giocattolo = gioco->scriptRotazione->Owner();
    const Vec3 prima = gioco->vesciche[0]->posizioneFaccia;
    Tap(bottoni[1]->Owner());
    Wait(1);
    // The face point is worked out anew on each frame, so it travels with the turning toy.
    EXPECT_GT(Distance(gioco->vesciche[0]->posizioneFaccia, prima), 0.1f);
    Tap(bottoni[1]->Owner());
    const Quat ferma = giocattolo.Rotation();
    // Any turning left over would show within this half second, so the rotation is compared
    // exactly.
    Wait(0.5);
    EXPECT_EQ(giocattolo.Rotation(), ferma);
}

}  // namespace
}  // namespace Toys::Vesciche
