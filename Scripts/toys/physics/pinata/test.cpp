/*
 * Plays the toy through simulated touches and checks the freeze, the swing, the swipe, leaving
 * early, and the burst with its reset. The fixture opens the toy afresh and lets it settle for
 * half a second before each test. The waits are matched to the times in Pinata.cpp, so a change to
 * tempoHit or to the length of the reset may need new waits here.
 */
#include "Engine/scene/Time.h"
#include "Scripts/toys/physics/pinata/Pinata.h"
#include "tests/support/ToyTest.h"

namespace Toys::Pinata {
namespace {

struct PinataTest : Testing::ToyTest {
    Handle<Pinata> pinata;

    void SetUp() override {
        Open("Pinata");
        pinata = Find<Pinata>();
        Wait(0.5);
    }

    Vec3 Dove() const { return pinata->Owner().Position(); }
};

TEST_F(PinataTest, ABlowFreezesTimeThenSwingsThePinataAway) {
    const Vec3 prima = Dove();
    const int vita = pinata->vitaPinata;
    Down(pinata->Owner());
    EXPECT_EQ(Time::Scale(), 0);
    Up();
    // Just past the freeze of 0.1 seconds, which runs in real time.
    Wait(0.15);
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.3);
    EXPECT_GT(Length(Dove() - prima), 0.3f);
    EXPECT_EQ(pinata->vitaPinata, vita - 1);
    EXPECT_GT(Sounds(), 0);
}

TEST_F(PinataTest, ASwipeThatBeginsBesideThePinataStrikesAndSpinsIt) {
    const int vita = pinata->vitaPinata;
    // Two units to the side is outside the star's radius of 1.1, so the press itself misses and
    // only sliding on can strike.
    Down(Dove() + Vec3(-2, 0, 0));
    Move(Dove() + Vec3(2, 0, 0), 0.25);
    // Checked before the finger lifts. The blow is counted when its freeze ends, which the 0.25
    // second swipe leaves time for.
    EXPECT_EQ(pinata->vitaPinata, vita - 1);
    Up();
    Wait(0.2);
    const Vec3 giro = pinata->myRigidbody->Spin();
    EXPECT_TRUE(std::isfinite(giro.x) && std::isfinite(giro.y) && std::isfinite(giro.z));
    EXPECT_GT(Length(giro), 0.05f);
    EXPECT_LT(Length(giro), 50);
}

TEST_F(PinataTest, LeavingDuringTheFreezeGivesTimeBack) {
    Down(pinata->Owner());
    EXPECT_EQ(Time::Scale(), 0);
    // Leaves while Colpo is still waiting, so it is up to the component's OnDisable to bring the
    // scale back to 1.
    ReturnToHub();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PinataTest, AfterItsLastBlowItBurstsAndTheResetBringsTheNextColour) {
    const int colore = pinata->coloreAttuale;
    // Eight taps are more than the largest number of blows that can be drawn; the limit keeps a
    // star that never bursts from looping forever.
    for (int colpi = 0; colpi < 8 && pinata->vitaPinata > 0; ++colpi) {
        // Lets the previous freeze run out, since a tap during it would be ignored and not
        // counted.
        Wait(0.6);
        Tap(pinata->Owner());
    }
    Wait(0.4);
    EXPECT_LE(pinata->vitaPinata, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(pinata->pulsanteResetta->Owner().IsActive());
    ASSERT_EQ(std::ssize(pinata->caramelle), pinata->poolCaramelle->numeroOggetti);
    for (const Handle<CaramellaPinata>& caramella : pinata->caramelle)
        EXPECT_TRUE(caramella->Owner().IsActive());

    // The burst star takes no blows until it is back.
    Tap(pinata->Owner());
    EXPECT_FALSE(pinata->isColpendo);

    Tap(pinata->pulsanteResetta->Owner());
    // Covers the reset's 0.4 seconds and the 0.25 that the sweets take to shrink away.
    Wait(0.6);
    EXPECT_EQ(pinata->coloreAttuale, (colore + 1) % static_cast<int>(pinata->colori.size()));
    EXPECT_GT(pinata->vitaPinata, 0);
    EXPECT_FALSE(pinata->isResettando);
    EXPECT_FALSE(pinata->pulsanteResetta->Owner().IsActive());
    for (const Handle<CaramellaPinata>& caramella : pinata->caramelle)
        EXPECT_FALSE(caramella->Owner().IsActive());
}

}  // namespace
}  // namespace Toys::Pinata
