/*
 * Plays the toy through simulated fingers and checks the plunger's place, the stored rest, the
 * ink, the counter and the feedback. Waits are longer than the tweens where a final position is
 * checked, and a few frames long where the plunger must be caught on its way.
 */
#include "Scripts/toys/surface/pennaclick/PenClick.h"
#include "tests/support/ToyTest.h"

namespace Toys::PennaClick {
namespace {

using Stato = PenClick::StatoPenna;

struct PennaClickTest : Testing::ToyTest {
    Handle<PenClick> gioco;

    void SetUp() override {
        Open("PennaClick");
        gioco = Find<PenClick>();
    }

    Handle<Object> Bottone() const { return Find("Bottone"); }
    float Pistone() const { return gioco->parteMovibile->LocalPosition().z; }
};

TEST_F(PennaClickTest, EachPressAndReleaseTogglesTheTipAndCountsAClick) {
    Down(Bottone());
    // From the upper rest the press takes 0.05 seconds, so the plunger has long arrived.
    Wait(0.2);
    EXPECT_TRUE(gioco->isPressing);
    EXPECT_NEAR(Pistone(), gioco->posizioneTensione.z, 1e-3f);
    EXPECT_TRUE(gioco->inchiostro->emitting);
    // A click counts when the button is let go, not when it goes down.
    EXPECT_EQ(gioco->click, 0);
    Up();
    Wait(0.3);
    EXPECT_EQ(gioco->statoPenna, Stato::RiposoGiu);
    EXPECT_NEAR(Pistone(), gioco->posizioneRiposoGiu.z, 1e-3f);
    EXPECT_EQ(gioco->scrittaClick->text, "1");
    // The ball has drawn its stroke on the way out.
    EXPECT_GT(gioco->inchiostro->PointCount(), 5);

    Tap(Bottone());
    Wait(0.3);
    EXPECT_EQ(gioco->statoPenna, Stato::RiposoSu);
    EXPECT_NEAR(Pistone(), gioco->posizioneRiposoSu.z, 1e-3f);
    EXPECT_FALSE(gioco->inchiostro->emitting);
    EXPECT_EQ(gioco->click, 2);
    EXPECT_EQ(gioco->scrittaClick->text, "2");
    // Two presses and two releases, each with one sound and one pulse.
    EXPECT_EQ(Sounds(), 4);
    EXPECT_EQ(Vibrations(), 4);
}

TEST_F(PennaClickTest, SlidingOffTheButtonLetsItGoOnce) {
    Down(Bottone());
    Wait(0.1);
    Move(Vec2(0.8f, 0.2f), 0.2);
    EXPECT_FALSE(gioco->isPressing);
    EXPECT_EQ(gioco->statoPenna, Stato::RiposoGiu);
    EXPECT_EQ(gioco->click, 1);
    // The finger lifts away from the button after the slide has already let it go; the count and
    // the rest must stay as they were.
    Up();
    Wait(0.3);
    EXPECT_EQ(gioco->click, 1);
    EXPECT_EQ(gioco->statoPenna, Stato::RiposoGiu);
}

TEST_F(PennaClickTest, ASecondFingerNeitherPressesNorLetsGo) {
    Down(Bottone());
    Wait(0.1);
    Down(Bottone(), 1);
    Wait(0.1);
    // The second finger lifts while the first still holds, so nothing may change.
    Up(1);
    Wait(0.1);
    EXPECT_TRUE(gioco->isPressing);
    EXPECT_EQ(gioco->click, 0);
    Up();
    EXPECT_EQ(gioco->click, 1);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(PennaClickTest, APressDuringTheSettleTurnsThePlungerBackFromWhereItIs) {
    Down(Bottone());
    Wait(0.2);
    Up();
    Step(3);
    // On its way back up from the pressed position to the latch.
    const float mezzo = Pistone();
    // Between -0.43 and -0.34: the settle has begun but has not reached the latch. More frames
    // would let it arrive and leave nothing to interrupt.
    ASSERT_GT(mezzo, gioco->posizioneTensione.z + 0.01f);
    ASSERT_LT(mezzo, gioco->posizioneRiposoGiu.z);
    Down(Bottone());
    const float premuto = Pistone();
    // Still below the latch, so the new press did not first snap the plunger to its rest.
    EXPECT_LT(premuto, gioco->posizioneRiposoGiu.z - 0.003f);
    Step(2);
    EXPECT_LT(Pistone(), premuto);
    Wait(0.2);
    EXPECT_NEAR(Pistone(), gioco->posizioneTensione.z, 1e-3f);
    Up();
    Wait(0.3);
    // The interrupted settle had already stored the lower rest, so this second click leads to the
    // upper one.
    EXPECT_EQ(gioco->statoPenna, Stato::RiposoSu);
    EXPECT_EQ(gioco->click, 2);
}

TEST_F(PennaClickTest, TheButtonStaysOnScreenAtEveryShape) {
    for (const Int2& shape : Shapes()) {
        Resize(shape);
        Wait(0.1);
        SCOPED_TRACE(fmt::format("{} x {}", shape.x, shape.y));
        EXPECT_TRUE(Within(OnScreen(*Find("Penna")), Whole()));
        for (const Handle<Object>& controllo : ShownControls())
            EXPECT_FALSE(Overlap(OnScreen(*controllo), OnScreen(*Find("Pulsante"))));
    }
}

}  // namespace
}  // namespace Toys::PennaClick
