#include "Engine/input/InputFeed.h"
#include "Engine/physics/Physics.h"
#include "Scripts/toys/physics/common/ForzeInclinazione.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// One flat ball that is pushed, and one solid ball under the tilted gravity.
class TwoBalls : public Component, public Toys::ForzeInclinazione {
public:
    std::vector<Handle<Body2D>> flat{Object::Create("flat").Add<Body2D>()};
    std::vector<Handle<Body>> solid{Object::Create("solid").Add<Body>(), nullptr};

private:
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
    toy.flat[0]->gravityScale = toy.solid[0]->gravityScale = 0;
    toy.flat[0]->Sleep();
    InputFeed::SetAcceleration(Vec3(0.5f, 0, -0.8f));
    Play(0.2);
    InputFeed::SetAcceleration(Vec3(0, 0.1f, -1));
    Play(0.5);
    EXPECT_NEAR(toy.flat[0]->Velocity().x, 1, 0.02f);
    EXPECT_TRUE(Near(Physics::Gravity(), {10, 0, 0}));
    EXPECT_EQ(toy.solid[0]->Speed(), 0);

    toy.potenzaShake = 4;
    InputFeed::SetAcceleration(Vec3(0, 0, 2));
    Step();
    EXPECT_NEAR(Length(Vec2(toy.solid[0]->Velocity())), 4, 0.01f);
}

}  // namespace
}  // namespace Testing
