/*
 * Feeds accelerometer readings to a toy that pushes a flat ball, tilts the gravity for a solid one
 * and kicks it when shaken. Pushes and gravity are applied in each physics step and the shake is
 * looked for once a frame. The tests check the resulting speeds, and that bodies may fall asleep
 * while the tilt stays the same.
 */
#include "Engine/input/InputFeed.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Physics.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// One flat ball that is pushed, and one solid ball under the tilted gravity.
class TwoBalls : public Component, public Toys::ForzeInclinazione {
public:
    std::vector<Handle<Body2D>> flat{Object::Create("flat").Add<Body2D>()};
    // The null entry makes both calls that take this list cope with a body that isn't there.
    std::vector<Handle<Body>> solid{Object::Create("solid").Add<Body>(), nullptr};

private:
    // The detector has to be started before the frames begin to ask it for shakes.
    void OnStart() override { AvviaRilevatoreShake(); }
    void OnFrame() override { ScuotiSeAgitato(solid); }
    void OnPhysicsStep() override {
        InclinaConForza(flat);
        InclinaConGravita(solid, 2);
    }
};

using ForzeInclinazioneTest = EngineTest;

TEST_F(ForzeInclinazioneTest, TiltPushesFlatKeepsGravityAndAShakeKicks) {
    auto& toy = Object::Create("toy").Add<TwoBalls>();
    // Without gravity of their own the balls move just by what the toy does to them.
    toy.flat[0]->gravityScale = toy.solid[0]->gravityScale = 0;
    // Put to sleep on purpose: the push has to wake the ball.
    toy.flat[0]->Sleep();
    InputFeed::SetAcceleration(Vec3(0.5f, 0, -0.8f));
    Play(0.2);
    InputFeed::SetAcceleration(Vec3(0, 0.1f, -1));
    Play(0.5);
    // The speed was gained in the first 0.2 s, an acceleration of 5, and the second reading adds
    // nothing sideways.
    EXPECT_NEAR(toy.flat[0]->Velocity().x, 1, 0.02f);
    // Still the gravity of the first tilt: the slight second one doesn't replace it.
    EXPECT_TRUE(Near(Physics::Gravity(), {10, 0, 0}));
    EXPECT_EQ(toy.solid[0]->Speed(), 0);

    toy.potenzaShake = 4;
    InputFeed::SetAcceleration(Vec3(0, 0, 2));
    Step();
    // The kick has no fixed direction, so just its length in the plane is compared with
    // potenzaShake.
    EXPECT_NEAR(Length(Vec2(toy.solid[0]->Velocity())), 4, 0.01f);
}

TEST_F(ForzeInclinazioneTest, BallsAtRestSleepUnderTheSameTiltAndANewTiltWakesThem) {
    auto& toy = Object::Create("toy").Add<TwoBalls>();
    toy.flat[0]->Owner().Add<CircleCollider2D>(0.5f);
    // The floor's top is at -1 + 0.5 = -0.5, where the ball of radius 0.5 touches it, so it starts
    // at rest.
    Object::Create("floor").SetPosition({0, -1, 0}).Add<BoxCollider2D>(Vec2(20, 1));
    toy.flat[0]->gravityScale = toy.solid[0]->gravityScale = 0;
    InputFeed::SetAcceleration(Vec3(0, -0.8f, -0.6f));
    Play(4);
    // The push is repeated in each physics step, so an unchanged tilt must not count as a reason
    // to wake the ball.
    EXPECT_TRUE(toy.flat[0]->IsAsleep());
    EXPECT_TRUE(toy.solid[0]->IsAsleep());

    // The sensor's own jitter wakes nothing.
    InputFeed::SetAcceleration(Vec3(0.004f, -0.8f, -0.6f));
    Play(0.5);
    EXPECT_TRUE(toy.flat[0]->IsAsleep());

    InputFeed::SetAcceleration(Vec3(0.3f, -0.8f, -0.5f));
    Step();
    // One frame is enough to wake the solid ball; the flat one gets 0.2 s to pick up speed.
    EXPECT_FALSE(toy.solid[0]->IsAsleep());
    Play(0.2);
    EXPECT_GT(toy.flat[0]->Velocity().x, 0.1f);
}

}  // namespace
}  // namespace Testing
