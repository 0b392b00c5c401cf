/*
 * Swings a strand of three objects, each one unit above the last, and checks where its tip goes as
 * frames pass. The tests move the root or apply a force or collider, run some frames, and compare
 * the tip with its rest point two units above the root.
 */
#include "Engine/animation/SpringBones.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

struct SpringBonesTest : EngineTest {
    Object& root = Object::Create("strand");
    Object& end = root.AddChild("middle", Axis::up).AddChild("end", Axis::up);
    SpringBones& bones = root.Add<SpringBones>();
};

TEST_F(SpringBonesTest, TrailsOvershootsAndSettlesAtAnyRate) {
    // The second pass starts where the first settled, so rest.x is 1 and then 2, which is why
    // farthest can start from 0.
    for (const float rate : {60.0f, 30.0f}) {
        bones.updateRate = rate;
        Step();
        const Vec3 rest = root.Move(Axis::right).Position() + Vec3(0, 2, 0);
        Step(2);
        EXPECT_LT(end.Position().x, rest.x - 0.3f);
        EXPECT_NEAR(Distance(end.Position(), end.Parent()->Position()), 1, 1e-3f);
        float farthest = 0;
        for (int i = 0; i < 300; ++i, Step()) farthest = std::max(farthest, end.Position().x);
        EXPECT_GT(farthest, rest.x + 0.1f);
        EXPECT_TRUE(Near(end.Position(), rest, 0.01f));
    }
}

TEST_F(SpringBonesTest, YieldsToForcesAndCollidersUntilDisabled) {
    bones.force = {0.02f, 0, 0};
    Play(3);
    EXPECT_NEAR(end.Position().x, 0.35f, 0.05f);

    bones.force = {};
    Object& finger = Object::Create("finger").SetPosition({0.6f, 2, 0});
    // The tip would rest 0.6 from the finger, inside 0.9, so it is pushed out until it lies at
    // that distance.
    bones.colliders = {finger.Add<SpringBoneCollider>(0.9f)};
    Play(3);
    EXPECT_NEAR(Distance(end.Position(), finger.Position()), 0.9f, 0.03f);
    // No step follows: disabling alone must restore the rest pose.
    bones.SetEnabled(false);
    EXPECT_TRUE(Near(end.Position(), {0, 2, 0}));
}

TEST_F(SpringBonesTest, AChainAtRestIsLeftAloneUntilItIsDisturbed) {
    root.Move(Axis::right);
    Play(4);
    const Vec3 rest = end.Position();
    // Settled, it no longer writes its bones: a pose given to one now is left as it is.
    end.Parent()->SetLocalEuler({0, 0, 30});
    Step(2);
    EXPECT_NEAR(end.Parent()->LocalEuler().z, 30, 1e-3f);

    end.Parent()->SetLocalEuler({});
    root.Move(Axis::left);
    Step(2);
    EXPECT_GT(end.Position().x, rest.x - 1 + 0.3f);
    Play(4);
    EXPECT_TRUE(Near(end.Position(), rest + Vec3(-1, 0, 0), 0.01f));
}

}  // namespace
}  // namespace Testing
