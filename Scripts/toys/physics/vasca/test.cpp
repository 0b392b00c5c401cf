/*
 * Plays the finished bathtub scene through simulated fingers and checks what the component leaves
 * behind: scales, sounds, vibrations and bubble counts. The fixture opens the toy by its
 * registered name and finds its component, through which the tests reach the duck and the soap.
 * Waits are chosen against the component's 0.1 second swelling and the bubbles' longest life of
 * 3.2 seconds, so a change to those times can break them.
 */
#include "Engine/animation/Animate.h"
#include "Scripts/toys/physics/vasca/VascaDaBagno.h"
#include "tests/support/ToyTest.h"

namespace Toys::Vasca {
namespace {

struct VascaTest : Testing::ToyTest {
    Handle<VascaDaBagno> vasca;

    void SetUp() override {
        Open("Vasca");
        vasca = Find<VascaDaBagno>();
    }

    // One axis is enough, as the swelling is uniform.
    static float Scala(const Object& oggetto) { return oggetto.LocalScale().x; }
    bool Gorgoglia() const {
        // Both halves are needed: the loop plays even when the soap is free, so playing alone
        // would not tell a held soap.
        return vasca->audioSourceBolle->IsPlaying() && !vasca->audioSourceBolle->mute;
    }
};

TEST_F(VascaTest, TheDuckSwellsAndSqueaksAtANewPitchEachTimeAndShrinksBackWhenLetGo) {
    EXPECT_EQ(Scala(*vasca->paperella), 1);
    std::vector<float> pitch;
    for (int volta = 0; volta < 4; ++volta) {
        Down(*vasca->paperella);
        // Longer than the 0.1 second swelling, so the scale has reached its end value.
        Wait(0.15);
        EXPECT_FLOAT_EQ(Scala(*vasca->paperella), VascaDaBagno::scalaPremuta);
        EXPECT_TRUE(vasca->audioPaperella->IsPlaying());
        pitch.push_back(vasca->audioPaperella->pitch);
        EXPECT_NEAR(pitch.back(), 1, VascaDaBagno::scartoPitch);
        // A quick lift and a new press start the swelling over from where it had got to.
        Up();
        // Two steps are too short for the shrinking to finish, so the scale is caught between 1
        // and 1.2.
        Step(2);
        EXPECT_LT(Scala(*vasca->paperella), VascaDaBagno::scalaPremuta);
        EXPECT_GT(Scala(*vasca->paperella), 1);
    }
    std::ranges::sort(pitch);
    // `unique` returns the leftover duplicates at the end, and it compares neighbours, hence the
    // sort before it. An empty leftover means that all four pitches differ.
    EXPECT_EQ(std::ranges::unique(pitch).size(), 0u) << "a new pitch each time";
    Wait(0.15);
    EXPECT_FLOAT_EQ(Scala(*vasca->paperella), 1);
    EXPECT_FALSE(Animate::IsRunning(vasca->paperella));
    EXPECT_GE(Vibrations(), 1);
    EXPECT_FALSE(Gorgoglia()) << "the duck pours no bubbles";
}

TEST_F(VascaTest, TheSoapPoursBubblesWithTheirSoundOnlyWhileItIsHeld) {
    EXPECT_TRUE(vasca->audioSourceBolle->IsPlaying()) << "it loops from the start, muted";
    EXPECT_TRUE(vasca->audioSourceBolle->mute);
    Down(*vasca->saponetta);
    Wait(1);
    EXPECT_FLOAT_EQ(Scala(*vasca->saponetta), VascaDaBagno::scalaPremuta);
    EXPECT_TRUE(Gorgoglia());
    // At 18 a second about 18 should be out by now, so 8 leaves ample room.
    EXPECT_GT(vasca->bolle->Count(), 8);
    EXPECT_GT(Vibrations(), 0);

    // Slid off the soap, the finger still holds it.
    Move(*vasca->paperella);
    EXPECT_TRUE(Gorgoglia());
    Up();
    EXPECT_FALSE(Gorgoglia());
    Wait(0.2);
    EXPECT_FLOAT_EQ(Scala(*vasca->saponetta), 1);
    EXPECT_TRUE(vasca->audioSourceBolle->IsPlaying());
    // The longest-lived bubble lasts 3.2 seconds, so 4 is enough if the pouring has truly stopped.
    EXPECT_TRUE(WaitUntil([&] { return vasca->bolle->Count() == 0; }, 4))
        << "the bubbles already out live out their lives, and no more come";
}

TEST_F(VascaTest, ATouchTheSystemTakesAwayLetsTheSoapGo) {
    Down(*vasca->saponetta);
    Wait(0.3);
    Cancel();
    EXPECT_FALSE(Gorgoglia());
    Wait(0.2);
    EXPECT_FLOAT_EQ(Scala(*vasca->saponetta), 1);
}

TEST_F(VascaTest, DuckAndSoapCanBeHeldTogetherAndTheWaterAroundThemDoesNothing) {
    // A point near the water's level, some 2.7 units from the duck and 2.8 from the soap along z,
    // outside both colliders.
    Tap(Vec3(0, -0.4f, -1.5f));
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Vibrations(), 0);
    Down(*vasca->saponetta, 0);
    Down(*vasca->paperella, 1);
    Wait(0.2);
    EXPECT_FLOAT_EQ(Scala(*vasca->paperella), VascaDaBagno::scalaPremuta);
    EXPECT_FLOAT_EQ(Scala(*vasca->saponetta), VascaDaBagno::scalaPremuta);
    // The duck's finger goes first, to show that letting go of one object leaves the other held.
    Up(1);
    EXPECT_TRUE(Gorgoglia());
    Up(0);
    EXPECT_FALSE(Gorgoglia());
}

TEST_F(VascaTest, DuckAndSoapStayWhollyInViewAtEveryShape) {
    for (const Int2& misura : Shapes()) {
        SCOPED_TRACE(testing::Message() << misura.x << "x" << misura.y);
        Resize(misura);
        Wait(0.1);
        // Both are measured at rest, at scale 1, and not while swollen.
        for (const Handle<Object>& oggetto : {vasca->paperella, vasca->saponetta}) {
            EXPECT_TRUE(Within(OnScreen(*oggetto), Whole()));
            EXPECT_FALSE(Overlap(OnScreen(*oggetto), OnScreen(*OptionsButton())));
        }
    }
}

}  // namespace
}  // namespace Toys::Vasca
