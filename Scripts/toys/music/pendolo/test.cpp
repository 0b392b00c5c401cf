/*
 * Runs the pendulum toy step by step and checks its swing, its ticks and its speed button. Angles
 * are read from the objects themselves, while ticks are told from the growth of the sound count,
 * so a test notes that count before the stretch it measures.
 */
#include "Scripts/toys/music/pendolo/PendoloController.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pendoli {
namespace {

struct PendoliTest : Testing::ToyTest {
    Handle<PendoloController> gioco;

    void SetUp() override {
        Open("QPendoli");
        gioco = Find<PendoloController>();
    }

    void Premi() { Tap(*Find("Velocita")); }
    float Angolo(int i) const { return gioco->pendoli[i]->Owner().LocalEuler().z; }
};

TEST_F(PendoliTest, ThePendulumsSwingOutOfStepAndTickAtEachEndOfTheirSwing) {
    ASSERT_EQ(gioco->pendoli.size(), 5u);
    float piuAlto = 0, piuBasso = 0;
    for (int passo = 0; passo < 200; ++passo) {
        Step();
        const float angolo = Angolo(0);
        // Angles past 180 count as negative, so 349 becomes -11 and both ends of the swing can be
        // compared.
        piuAlto = std::max(piuAlto, angolo > 180 ? angolo - 360 : angolo);
        piuBasso = std::min(piuBasso, angolo > 180 ? angolo - 360 : angolo);
    }
    EXPECT_NEAR(piuAlto, gioco->pendoli[0]->angolo, 1);
    EXPECT_NEAR(piuBasso, -gioco->pendoli[0]->angolo, 1);
    EXPECT_NE(Angolo(0), Angolo(4));

    // Over one cycle, two ticks from each, each one as that pendulum turns back.
    const int prima = Sounds();
    int ticchettii = 0;
    // At 60 steps a second and 0.32 cycles a second, a cycle takes 187.5 steps, cut to 187.
    const auto periodo = static_cast<int>(60 / gioco->velocitaAmmesse.front());
    for (int passo = 0; passo < periodo; ++passo) {
        const int udito = Sounds();
        Step();
        if (Sounds() == udito) continue;
        ++ticchettii;
        const int girati = static_cast<int>(std::ranges::count_if(gioco->pendoli, [](auto& p) {
            const float angolo = std::abs(std::remainder(p->Owner().LocalEuler().z, 360.0f));
            return angolo > p->angolo - 0.5f;
        }));
        // Several pendulums may tick within one step, so at least as many must be near an end of
        // their swing as sounds were heard.
        EXPECT_GE(girati, Sounds() - udito);
    }
    EXPECT_EQ(Sounds() - prima, 2 * 5);
    EXPECT_GE(ticchettii, 5);
}

TEST_F(PendoliTest, TheButtonStepsEveryPendulumThroughTheSpeedsAndBackToTheFirst) {
    const std::vector<float> velocita = gioco->velocitaAmmesse;
    ASSERT_EQ(velocita.size(), 3u);
    for (const auto& pendolo : gioco->pendoli) EXPECT_FLOAT_EQ(pendolo->velocita, velocita[0]);
    // The third press wraps to the first speed, and the fourth leaves index 1 in use for the tick
    // count below.
    for (const int atteso : {1, 2, 0, 1}) {
        Premi();
        EXPECT_EQ(gioco->modalita, atteso);
        for (const auto& pendolo : gioco->pendoli)
            EXPECT_FLOAT_EQ(pendolo->velocita, velocita[atteso]);
    }
    // A faster swing ticks more often.
    const int prima = Sounds();
    Wait(2);
    // Five pendulums, two ticks a cycle, 2 s at 0.45 cycles a second: 18 ticks, give or take those
    // at the edges of the wait.
    EXPECT_NEAR(Sounds() - prima, 2 * 5 * 2 * velocita[1], 2);
}

TEST_F(PendoliTest, ATouchAwayFromTheButtonChangesNothing) {
    Tap({0.5f, 0.6f});
    Tap({0.1f, 0.3f});
    EXPECT_EQ(gioco->modalita, 0);
}

}  // namespace
}  // namespace Toys::Pendoli
