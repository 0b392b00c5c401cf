/*
 * Plays the dice toy through simulated shakes and key presses and checks the throw, the reading,
 * the counters, the sounds and the gravity. The fixture opens the toy before each test and offers
 * the sum as computed from the dice, for comparison with the sum on show. Tests that need a known
 * result set the throw's forces to 0 and pose the dice themselves.
 */
#include "Engine/physics/Physics.h"
#include "Engine/ui/TextRenderer.h"
#include "Scripts/toys/physics/dadi/Dadi.h"
#include "tests/support/Listening.h"
#include "tests/support/ToyTest.h"

namespace Toys::Dadi {
namespace {

struct DadiTest : Testing::ToyTest {
    Handle<Dadi> gioco;

    void SetUp() override {
        Open("Dadi");
        gioco = Find<Dadi>();
    }

    float ScalaPunti() const { return gioco->scrittaPunti->LocalScale().y; }
    std::string Punti() const { return gioco->scrittaPunti->Get<TextRenderer>()->text; }
    int Somma() const { return gioco->dadi[0]->GetNumero() + gioco->dadi[1]->GetNumero(); }
    Vec3 Dove(int i) const { return gioco->dadi[i]->Owner().Position(); }
    // Waiting for the count alone would return while the sum is still growing, as `rolls` rises
    // before the 0.2 s scaling starts.
    bool Letto(int tiri) {
        return WaitUntil([&] { return gioco->rolls == tiri && ScalaPunti() == 1; }, 15);
    }
};

TEST_F(DadiTest, AShakeTumblesTheDiceAndTheirSumShowsForASecondOnceTheyRest) {
    const Vec3 prima = Dove(0);
    Audio::StartRecording();
    Shake(0.5);
    EXPECT_GT(Length(Dove(0) - prima), 0.3f);
    EXPECT_GT(Vibrations(), 0);
    ASSERT_TRUE(Letto(1));
    const float picco = Testing::PeakOf(Audio::StopRecording());
    // Wooden clicks: heard, and never too loud however the dice knock.
    EXPECT_GT(picco, 0.05f);
    EXPECT_LT(picco, 0.9f);
    EXPECT_TRUE(gioco->dadi[0]->IsFermo() && gioco->dadi[1]->IsFermo());
    EXPECT_EQ(Punti(), std::to_string(Somma()));
    EXPECT_EQ(gioco->scrittaLoss->text, "Throws 1");
    EXPECT_EQ(gioco->scrittaWins->text, "Wins " + std::to_string(Somma() == 7 ? 1 : 0));

    // While the sum shows, shaking does nothing.
    const Vec3 ferma = Dove(1);
    Shake(0.3);
    EXPECT_LT(Length(Dove(1) - ferma), 0.02f);
    ASSERT_TRUE(WaitUntil([&] { return !gioco->isChecking; }, 2));
    // Exactly 0, because `ControllaDadi` clears `isChecking` after the hiding tween has had its
    // 0.2 s.
    EXPECT_EQ(ScalaPunti(), 0);
    EXPECT_EQ(gioco->rolls, 1);

    // Then it throws again.
    Shake(0.4);
    ASSERT_TRUE(Letto(2));
    EXPECT_EQ(gioco->scrittaLoss->text, "Throws 2");
}

TEST_F(DadiTest, TheSpaceBarThrowsTheDiceBeforeItReadsThem) {
    for (int tiro = 1; tiro <= 3; ++tiro) {
        const Vec3 prima = Dove(0);
        Press(Key::Space);
        Step(3);
        EXPECT_GT(Length(Dove(0) - prima), 0.05f) << tiro;
        ASSERT_TRUE(Letto(tiro));
        // Ignored while the sum shows.
        Press(Key::Space);
        ASSERT_TRUE(WaitUntil([&] { return !gioco->isChecking; }, 2));
        // The press during the reading found the trigger disabled, so the count has not moved.
        EXPECT_EQ(gioco->rolls, tiro);
    }
}

TEST_F(DadiTest, ASevenWinsWithApplauseOnceForEachReading) {
    // Throws that do not move the dice leave them as they are set: a 3 and a 4.
    gioco->potenzaShake = gioco->potenzaShakeY = gioco->torquePotenza = 0;
    // Turning 90 degrees about z brings the marker at +x, a 3, to the top; -90 brings the one at
    // -x, a 4.
    gioco->dadi[0]->Owner().SetLocalEuler({0, 0, 90});
    gioco->dadi[1]->Owner().SetLocalEuler({0, 0, -90});
    Step(2);
    ASSERT_EQ(Somma(), 7);
    for (int tiro = 1; tiro <= 2; ++tiro) {
        const int suoni = Sounds();
        Press(Key::Space);
        ASSERT_TRUE(Letto(tiro));
        EXPECT_EQ(Punti(), "7");
        EXPECT_EQ(gioco->wins, tiro);
        EXPECT_EQ(gioco->scrittaWins->text, "Wins " + std::to_string(tiro));
        // One new sound, the applause: dice that lie still do not click, and the soft note is for
        // other sums.
        EXPECT_EQ(Sounds(), suoni + 1);
        ASSERT_TRUE(WaitUntil([&] { return !gioco->isChecking; }, 2));
    }
}

TEST_F(DadiTest, ADieOnItsEdgeReadsItsHighestFace) {
    gioco->potenzaShake = gioco->potenzaShakeY = gioco->torquePotenza = 0;
    const Handle<Dado> dado = gioco->dadi[0];
    dado->rigid->SetKinematic(true);
    // Nearly halfway from 1 on top to 5, which faces the player.
    dado->Owner().SetLocalEuler({44, 0, 0});
    // At 44 degrees marker 1 is 0.475 * cos 44 = 0.342 above the die's centre and marker 5 is
    // 0.475 * sin 44 = 0.330; at 46 the two heights change places.
    EXPECT_EQ(dado->GetNumero(), 1);
    dado->Owner().SetLocalEuler({46, 0, 0});
    EXPECT_EQ(dado->GetNumero(), 5);
}

TEST_F(DadiTest, TheHeavyGravityIsTheToysAlone) {
    EXPECT_EQ(Physics::Gravity().y, -25.81f);
    ReturnToHub();
    EXPECT_EQ(Physics::Gravity(), Physics::defaultGravity);
}

}  // namespace
}  // namespace Toys::Dadi
