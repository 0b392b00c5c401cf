/*
 * Plays the gem toy through simulated touches and checks the component's state: gems appear under
 * a held finger, the eleventh brings the button, the press clears the tray and rises, and the
 * count stops at fifty. The fixture opens a fresh toy for each test and offers helpers to make
 * gems and press the button.
 */
#include "Scripts/toys/physics/gemme/Gemme.h"
#include "tests/support/ToyTest.h"

namespace Toys::Gemme {
namespace {

struct GemmeTest : Testing::ToyTest {
    Handle<Gemme> gioco;

    void SetUp() override {
        Open("Gemme");
        gioco = Find<Gemme>();
    }

    bool Pulsante() const { return gioco->pulsanteEntraPressa->Owner().IsActiveSelf(); }
    /// Holds a finger on the tray until `quante` gems lie about.
    void Crea(int quante) {
        Down({0, 2, 0});
        // The time limit grows with the number, 6.6 seconds for eleven gems. A miss is recorded
        // but does not end the test, so the finger is still lifted.
        EXPECT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali >= quante; }, 0.6 * quante));
        Up();
    }
    void Premi() { Tap(gioco->pulsanteEntraPressa->Owner()); }
};

TEST_F(GemmeTest, HoldingMakesGemsAndTheEleventhShowsThePress) {
    Down({0, 2, 0});
    ASSERT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 1; }, 0.3));
    EXPECT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 10; }, 6));
    EXPECT_FALSE(Pulsante());
    EXPECT_TRUE(WaitUntil([&] { return gioco->numeroGemmeAttuali == 11; }, 1));
    Up();
    Step(2);
    EXPECT_TRUE(Pulsante());
    EXPECT_GT(Sounds(), 0);
    EXPECT_GT(gioco->suonoScintillio->volume, 0);
}

TEST_F(GemmeTest, ThePressCrushesEveryGemWithAFittingBurstAndRisesAgain) {
    Crea(11);
    Step(20);
    const Vec3 su = gioco->pressaIdraulica->Position();
    Premi();
    EXPECT_FALSE(gioco->canTap);
    // No gems while it works.
    Down({1, 2, 0});
    // Despite its name, velocitaPressaGiu is used here as a duration; the margin lets the descent
    // finish.
    Wait(gioco->velocitaPressaGiu + 0.05);
    EXPECT_EQ(gioco->numeroGemmeAttuali, 0);
    // The expected size of the burst belongs to the eleven gems made above.
    EXPECT_EQ(gioco->particelleEsplosione->bursts.front().count, 298);
    // The full travel is 4.6 - 0.42 = 4.18, so 3 leaves room for the start of the rise.
    EXPECT_LT(gioco->pressaIdraulica->Position().y, su.y - 3);
    EXPECT_FALSE(Pulsante());
    Wait(1);
    // The finger is still down, so a count of zero shows that holding makes nothing while the
    // press works.
    EXPECT_EQ(gioco->numeroGemmeAttuali, 0);
    Up();
    ASSERT_TRUE(WaitUntil([&] { return gioco->canTap; }, 3));
    EXPECT_NEAR(gioco->pressaIdraulica->Position().y, su.y, 0.01f);
    Crea(1);
}

TEST_F(GemmeTest, NoMoreThanFiftyGems) {
    // Shortened to fill the tray quickly. At this pace the further second of holding would go well
    // past fifty without the limit.
    gioco->tempoPerCreareGemma = 0.02f;
    Crea(50);
    Down({0, 2, 0});
    Wait(1);
    Up();
    EXPECT_EQ(gioco->numeroGemmeAttuali, 50);
}

TEST_F(GemmeTest, TheButtonIsWholeAtEveryShape) {
    Crea(11);
    for (const Int2& forma : Shapes()) {
        Resize(forma);
        Step(30);
        const Rect dove = OnScreen(gioco->pulsanteEntraPressa->Owner());
        EXPECT_TRUE(Within(dove, Whole())) << forma.x << " x " << forma.y;
        EXPECT_FALSE(Overlap(dove, OnScreen(*OptionsButton()))) << forma.x << " x " << forma.y;
    }
}

}  // namespace
}  // namespace Toys::Gemme
