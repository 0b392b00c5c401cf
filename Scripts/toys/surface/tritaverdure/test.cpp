/*
 * Plays the vegetable-grater toy through scripted touches and reads the controller's public fields
 * to see what came of them. The fixture opens the scene afresh for each test and keeps a handle to
 * its controller, so no test relies on what another left behind. Touches are given either on the
 * held vegetable or at fixed fractions of the screen, and waits let the toy's time pass between a
 * touch and its check.
 */
#include "Scripts/toys/surface/tritaverdure/ControllerTritaverdure.h"
#include "tests/support/ToyTest.h"

namespace Toys::Tritaverdure {
namespace {

struct TritaverdureTest : Testing::ToyTest {
    Handle<ControllerTritaverdure> gioco;

    void SetUp() override {
        Open("Tritaverdure");
        gioco = Find<ControllerTritaverdure>();
    }

    float Altezza() const { return gioco->verduraPresa->Position().y; }
    /// Where the vegetable in the chute is, a little below its top, on the screen.
    Vec3 SullaVerdura() const { return (gioco->verduraPresa->Position() + Vec3(0, 1, 0)); }
    /// A steady push down a fifth of the screen, taking half a second.
    void Spingi(int volte = 1) {
        for (int i = 0; i < volte; ++i) {
            Down({0.58f, 0.7f});
            Move({0.58f, 0.5f}, 0.5);
            Up();
        }
    }
};

TEST_F(TritaverdureTest, APressSpinsTheMotorUpAndTheReleaseLetsItSpinDownFromWhereItWas) {
    const Quat prima = gioco->motore->LocalRotation();
    Down(SullaVerdura());
    Wait(0.2);
    Up();
    const float aMeta = gioco->velocitaMotore;
    EXPECT_GT(aMeta, 0.1f);
    EXPECT_LT(aMeta, 0.9f);
    // The speed must now lie between 0.2 and aMeta: a jump to full speed breaks the first bound
    // and a drop to nothing the second.
    Wait(0.05);
    EXPECT_LT(gioco->velocitaMotore, aMeta);
    EXPECT_GT(gioco->velocitaMotore, 0.2f);

    Down(SullaVerdura());
    Wait(0.7);
    EXPECT_FLOAT_EQ(gioco->velocitaMotore, 1);
    EXPECT_NEAR(gioco->suonoMotore->volume, 0.2f, 1e-4f);
    EXPECT_GT(Angle(prima, gioco->motore->LocalRotation()), 20);
    bool trema = false;
    // The offset is read before each Step and gathered over three frames, so one frame that
    // happens to sit at zero doesn't fail the test.
    for (int i = 0; i < 3; ++i, Step()) trema |= gioco->bloccoTritaVerdure->LocalPosition() != Vec3(0);
    EXPECT_TRUE(trema);
    Up();
    EXPECT_EQ(gioco->bloccoTritaVerdure->LocalPosition(), Vec3(0));
    Wait(1);
    EXPECT_GT(gioco->velocitaMotore, 0.2f);
    Wait(1.2);
    EXPECT_EQ(gioco->velocitaMotore, 0);
    EXPECT_EQ(gioco->suonoMotore->volume, 0);
}

TEST_F(TritaverdureTest, PushingDownSlicesWithSoundAndPulsesAndAFingerAtRestStopsTheSlices) {
    const float inizio = Altezza();
    const int suoni = Sounds();
    // Written out instead of calling Spingi, which would lift the finger; the checks below need it
    // down and at rest.
    Down({0.58f, 0.7f});
    Move({0.58f, 0.5f}, 0.5);
    EXPECT_LT(Altezza(), inizio - 0.3f);
    EXPECT_GT(gioco->particellaAttiva->ratePerSecond, 4);
    EXPECT_GE(Sounds(), suoni + 3);
    EXPECT_GE(Vibrations(), 2);

    Wait(0.3);
    EXPECT_EQ(gioco->particellaAttiva->ratePerSecond, 0);
    const int fette = gioco->particellaAttiva->Count();
    EXPECT_GT(fette, 3);
    const float ferma = Altezza();

    // Upwards, the vegetable stays where it is and no slices come.
    Move({0.58f, 0.8f}, 0.4);
    EXPECT_EQ(Altezza(), ferma);
    EXPECT_EQ(gioco->particellaAttiva->ratePerSecond, 0);
    Up();
}

TEST_F(TritaverdureTest, AUsedUpVegetableCountsAndTheOtherKindTakesItsPlace) {
    EXPECT_EQ(gioco->verduraPresa, gioco->zucchina);
    EXPECT_EQ(gioco->scrittaVerdure->text, "0");
    // Counts the pushes over both vegetables. The limit of 20 ends the loops if nothing is ever
    // used up; a first vegetable gone on push 6 leaves 6 here and 14 for the second.
    int spinte = 0;
    while (gioco->verdureTagliate == 0 && spinte++ < 20) Spingi();
    EXPECT_LT(spinte, 10);
    EXPECT_EQ(gioco->scrittaVerdure->text, "1");
    EXPECT_EQ(gioco->verduraPresa, gioco->carota);
    // Fed in at the top of the chute, where the rest of the stroke may have pushed it a little.
    EXPECT_NEAR(Altezza(), 4.1f, 0.2f);
    EXPECT_NEAR(gioco->carota->Position().x, gioco->limiteIniziaTritare->Position().x, 1e-4f);
    while (gioco->verdureTagliate == 1 && spinte++ < 20) Spingi();
    EXPECT_EQ(gioco->scrittaVerdure->text, "2");
    EXPECT_EQ(gioco->verduraPresa, gioco->zucchina);
    // The one used up waits beside the machine, whole again.
    EXPECT_GT(Distance(gioco->carota->Position(), gioco->zucchina->Position()), 2);
}

TEST_F(TritaverdureTest, TheHintComesBackAfterFourIdleSecondsAndAPushInTheBandSendsItAway) {
    Wait(3.5);
    EXPECT_FALSE(gioco->ditoTutorial->Owner().IsActive());
    Wait(1.7);
    // An assertion that ends the test, because the later checks for a hidden hint would also pass
    // if it had never shown.
    ASSERT_TRUE(gioco->ditoTutorial->Owner().IsActive());
    EXPECT_GT(gioco->ditoTutorial->color.a, 0.9f);
    Spingi();
    Wait(0.6);
    EXPECT_FALSE(gioco->ditoTutorial->Owner().IsActive());
    // Since the release 0.6 + 3 = 3.6 seconds have gone, still under four; the next wait makes it
    // 5.6.
    Wait(3);
    EXPECT_FALSE(gioco->ditoTutorial->Owner().IsActive());
    Wait(2);
    EXPECT_TRUE(gioco->ditoTutorial->Owner().IsActive());
}

TEST_F(TritaverdureTest, TheMachineAndTheCounterStayOnScreenAndClearOfTheOptionsAtEveryShape) {
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        // Lets the toy run at the new size before anything is measured.
        Wait(0.1);
        const Rect macchina = OnScreen(gioco->Owner());
        EXPECT_TRUE(Within(macchina, Whole())) << forma.x << "x" << forma.y;
        EXPECT_FALSE(Overlap(macchina, OnScreen(*OptionsButton()))) << forma.x << "x" << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Tritaverdure
