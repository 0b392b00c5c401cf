/*
 * Holds easing shapes, single motions and whole timelines to exact values at chosen moments. The
 * fixture's Play advances by seconds and Step by frames, and each test then reads the position,
 * angle, scale or opacity that the motion should have reached. Most expected numbers are halfway
 * values, so a motion that starts late, restarts wrongly or runs twice shows up as a different
 * number.
 */
#include "Engine/animation/Animate.h"
#include "Engine/animation/TimelinePlayer.h"
#include "Engine/render/Material.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UiGraphic.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class AnimationTest : public EngineTest {
protected:
    Object& thing = Object::Create("thing");
};

TEST(EaseTest, EveryShapeRunsFromZeroToOneWithoutAJump) {
    // The loop casts each integer up to BounceInOut, so a shape declared after that one would go
    // untested.
    for (int i = 0; i <= static_cast<int>(Ease::BounceInOut); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (int step = 0; step < 2000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 2000.0f), Eased(ease, (step + 1) / 2000.0f), 0.04f) << i;
        }
    }
    // QuadIn is t squared; QuartOut is 1 - 0.5^4 = 0.9375. BackOut is sampled near its overshoot
    // above 1, and BounceOut at the bottom of the dip after its first landing.
    EXPECT_FLOAT_EQ(Eased(Ease::QuadIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::QuartOut, 0.5f), 0.9375f);
    EXPECT_NEAR(Eased(Ease::SineInOut, 0.25f), 0.1464f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::BackOut, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::BounceOut, 1.5f / 2.75f), 0.75f, 1e-3f);
}

TEST(EaseTest, AsACurveEachShapeKeepsItsEndsAndItsBounces) {
    for (const Ease ease : {Ease::SineInOut, Ease::BounceOut, Ease::BackOut}) {
        const Curve curve = EaseCurve(ease);
        EXPECT_EQ(curve.Evaluate(0), 0);
        EXPECT_EQ(curve.Evaluate(1), 1);
        // Time 2 lies past the last key, where the curve must hold its end value.
        EXPECT_EQ(curve.Evaluate(2), 1);
        for (float t = 0; t < 1; t += 0.0371f)
            EXPECT_NEAR(curve.Evaluate(t), Eased(ease, t), 0.02f);
    }
}

TEST_F(AnimationTest, AMotionIsOverBeforeAWaitOfTheSameLength) {
    struct Mover : Component {};
    Mover& mover = thing.Add<Mover>();
    for (const float seconds : {0.0f, 0.1f, 0.3f, 0.37f, 1.0f, 7.0f}) {
        bool arrived = false;
        // The callbacks write to this round's locals by reference, so Play below must run past the
        // wait before the round ends. The target, seconds + 1, differs each round, so a position
        // left by the last round cannot pass.
        mover.After(NextFrame(), [&] {
            Animate::X(thing, seconds + 1, seconds);
            mover.After(Seconds(seconds), [&] {
                arrived = thing.Position().x == seconds + 1 && !Animate::IsRunning(thing);
            });
        });
        Play(seconds + 0.1);
        EXPECT_TRUE(arrived) << seconds;
    }
}

// After 30 frames X is halfway to 4. Y waits 15 frames, by when Move has put it at 2, then runs
// half its time: 2 + (6 - 2) * 0.25 = 3.
TEST_F(AnimationTest, CoordinatesMoveIndependentlyFromWhereTheDelayFindsThem) {
    Animate::X(thing, 4, 1);
    Animate::Y(thing, 6, 0.5f).Delayed(0.25f).With(Ease::QuadIn);
    Step(5);
    thing.Move({0, 2, 0});
    Step(25);
    EXPECT_TRUE(Near(thing.Position(), {2, 3, 0}));
}

// From 350 to 30 the short way is +40, so halfway reads 370, that is 10. The wheel's up starts
// along forward, and a quarter of its full turn about the outer up axis brings it to right.
TEST_F(AnimationTest, AnglesGoTheShortWayAndTurnsTheWholeWay) {
    thing.SetLocalEuler({0, 0, 350});
    Animate::LocalAngle(thing, 2, 30, 1);
    Object& wheel = Object::Create("wheel").SetLocalEuler({90, 0, 0});
    Animate::Turn(wheel, Axis::up, 360, 2);
    Play(0.5);
    EXPECT_NEAR(thing.LocalEuler().z, 10, 0.01f);
    EXPECT_TRUE(Near(wheel.Up(), Axis::right));
}

TEST_F(AnimationTest, CallbacksMayStopAndStartMotions) {
    int calls = 0;
    Animate::Scale(thing, 2, 0.1f).Then([&] {
        // The X motion is due to end on this same frame. Stopping it here must drop its callback,
        // so calls ends at 1 and not 11, while the motion started on the next line must survive.
        Animate::StopAll();
        Animate::Scale(thing, 1, 0.1f).Then([&] { calls += 1; });
    });
    Animate::X(thing, 1, 0.1f).Then([&] { calls += 10; });
    Step(6);
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
    Step(6);
    EXPECT_EQ(thing.LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Animate::RunningCount(), 0);
}

TEST_F(AnimationTest, PausesTimeScaleAndDestructionHoldAMotion) {
    Object& other = Object::Create("other");
    Animate::X(thing, 1, 1).Then([] { ADD_FAILURE(); });
    Animate::X(other, 1, 1).InRealTime();
    Time::SetScale(0);
    Play(0.25);
    // So far only the real-time motion has moved, to 0.25. Pausing it now lets the other one run
    // alone to 0.5.
    Time::SetScale(1);
    Animate::Pause(other);
    Play(0.5);
    EXPECT_NEAR(thing.Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(other.Position().x, 0.25f, 1e-4f);

    thing.Destroy();
    Animate::Resume(other);
    Play(1);
    EXPECT_EQ(other.Position().x, 1);
    EXPECT_EQ(Animate::RunningCount(), 0);
}

// With a group present only its alpha changes and the image keeps its own; without one, the sprite
// in the child is reached.
TEST_F(AnimationTest, OpacityReachesAGroupOrElseEveryVisualBelow) {
    const auto& sprite = thing.AddChild("sprite").Add<SpriteRenderer>();
    Object& panel = Object::Create("panel");
    const auto& group = panel.Add<UiGroup>();
    const auto& image = panel.Add<UiImage>();
    Animate::Opacity(thing, 0, 1);
    Animate::Opacity(panel, 0, 1);
    Play(0.5);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(AnimationTest, TimelinesReplayScrubAndAnswerTriggers) {
    Object& arm = thing.AddChild("arm");
    Timeline in, out;
    in.Position(arm, {{0, {0, 0, 0}}, {1, {4, 0, 0}}});
    out.Position(arm, {{0, {4, 0, 0}}, {0.5f, {0, 2, 0}}});
    auto& player = thing.Add<TimelinePlayer>().AddState("in", in).AddState("out", out, "leave");

    player.Play();
    Play(0.75);
    // Playing again restarts the state: 0.5 s later the arm is at 2, where carrying on from 0.75
    // would have left it at 4.
    player.Play();
    Play(0.5);
    EXPECT_TRUE(Near(arm.LocalPosition(), {2, 0, 0}));

    player.Fire("leave");
    Play(0.5);
    EXPECT_TRUE(Near(arm.LocalPosition(), {0, 2, 0}));
    EXPECT_FALSE(player.IsPlaying());

    // The 0.5 is a fraction of the state's length, not seconds: "out" lasts 0.5 s, so seconds
    // would give its end. The pose must also stay put while time passes.
    player.Scrub("out", 0.5f);
    Play(1);
    EXPECT_TRUE(Near(arm.LocalPosition(), {2, 1, 0}));

    player.Fire("nonsense");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// The timeline was built on the original's arm, yet the clone must move its own. At 1.5 s the loop
// is halfway through its second pass, at scale 3.
TEST_F(AnimationTest, ACopiedPlayerDrivesTheCopy) {
    Timeline pulse;
    pulse.Scale(thing.AddChild("arm"), {{0, Vec3(1)}, {0.5f, Vec3(3)}, {1, Vec3(1)}}).loops = true;
    thing.Add<TimelinePlayer>(pulse);
    Object& copy = thing.Clone();
    copy.Get<TimelinePlayer>()->Play();
    Play(1.5);
    EXPECT_TRUE(Near(copy.Child(0)->LocalScale(), Vec3(3)));
    EXPECT_EQ(thing.Child(0)->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Testing
