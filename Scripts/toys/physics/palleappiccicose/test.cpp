/*
 * Opens the toy in the test harness and checks it through the balls' positions, the global gravity
 * and the counts of sounds and vibrations. Each test opens the toy through the fixture, which
 * fetches the controller; the helpers then read its list of bodies, so they work only after that.
 * Tilts and shakes are fed in as a device would give them, and time passes only through the waits
 * and steps.
 */
#include "Engine/physics/Physics.h"
#include "Scripts/toys/physics/palleappiccicose/ControllerStickyBall.h"
#include "tests/support/ToyTest.h"

namespace Toys::PalleAppiccicose {
namespace {

class PalleAppiccicoseTest : public Testing::ToyTest {
protected:
    void Apri() {
        Open("PalleAppiccicose");
        toy = Find<ControllerStickyBall>();
    }

    // The mean of the balls' centres across the screen, with depth left out. It divides by the
    // number of balls, so the list must not be empty.
    Vec2 Mucchio() const {
        Vec2 somma(0);
        for (const auto& palla : toy->palleRigid) somma += Vec2(palla->Owner().Position());
        return somma / float(toy->palleRigid.size());
    }
    // Counts the centres past the middle of the box towards `basso`: for (0.7, -0.7), a ball at
    // (1, -2) gives 0.7 + 1.4 = 2.1 and counts.
    int NellaMetaBassa(Vec2 basso) const {
        return static_cast<int>(std::ranges::count_if(toy->palleRigid, [&](const auto& palla) {
            return Dot(Vec2(palla->Owner().Position()), basso) > 0;
        }));
    }
    bool Dormono() const {
        return std::ranges::all_of(toy->palleRigid,
                                   [](const auto& palla) { return palla->IsAsleep(); });
    }

    Handle<ControllerStickyBall> toy;
};

TEST_F(PalleAppiccicoseTest, TiltingSendsTheBallsToTheNewLowSideWhereTheyRest) {
    Apri();
    Wait(2);
    EXPECT_LT(Mucchio().y, -1.5f);
    for (Vec2 basso : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0.7f, -0.7f)}) {
        Tilt(Vec3(basso * 0.9f, -0.4f));
        Wait(3);
        EXPECT_GT(Dot(Mucchio(), basso), 0.5f);
        EXPECT_GE(NellaMetaBassa(basso), 11);
        EXPECT_EQ(Physics::Gravity().z, 0);
    }
    EXPECT_GT(Sounds(), 4);

    // Left alone, they sleep and stay asleep, and cost nothing.
    EXPECT_TRUE(WaitUntil([&] { return Dormono(); }, 6));
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_TRUE(Dormono());
    }
}

TEST_F(PalleAppiccicoseTest, GravityHoldsUntilTheFirstTiltAndWhileTheBoxLiesFlat) {
    // Set before opening, so that the toy starts with the device lying flat and has no earlier
    // tilt to keep.
    Tilt(Vec3(0.05f, 0.1f, -1));
    Apri();
    Wait(1);
    EXPECT_EQ(Physics::Gravity(), ControllerStickyBall::gravitaIniziale);

    Tilt(Vec3(1, 0, 0));
    Wait(0.1);
    EXPECT_NEAR(Physics::Gravity().x, 17, 0.5f);
    EXPECT_NEAR(Physics::Gravity().y, 0, 0.01f);
    // Followed, a sideways tilt of 0.1 would give only about 1.7; 17 shows that the last upright
    // gravity is kept.
    Tilt(Vec3(0.1f, 0, -1));
    Wait(1);
    EXPECT_NEAR(Physics::Gravity().x, 17, 0.5f);

    // Gravity is shared by the whole engine, so leaving the toy must put back the usual value.
    ReturnToHub();
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
}

TEST_F(PalleAppiccicoseTest, AShakeThrowsTheBallsAboutWithABuzzAndNeverOutOfTheBox) {
    Apri();
    Wait(2);
    const float posate = Mucchio().y;
    EXPECT_EQ(Vibrations(), 0);
    Shake(0.4);
    EXPECT_GT(Mucchio().y, posate + 0.5f);
    EXPECT_GT(Vibrations(), 0);

    Shake(10);
    // The limits are the inner half sizes of the box, and are held against the balls' centres, not
    // their surfaces.
    for (const auto& palla : toy->palleRigid) {
        const Vec3 posto = palla->Owner().Position();
        EXPECT_LT(std::abs(posto.x), 2.45f);
        EXPECT_LT(std::abs(posto.y), 3.85f);
        EXPECT_LT(std::abs(posto.z), 0.64f);
    }
    EXPECT_TRUE(WaitUntil([&] { return Mucchio().y < posate + 0.3f; }, 4));
}

}  // namespace
}  // namespace Toys::PalleAppiccicose
