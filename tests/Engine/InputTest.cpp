/*
 * Feeds raw finger, mouse, key and accelerometer events through InputFeed and reads what Input
 * reports after each Step. Events queue up between frames, so several may arrive at once and still
 * have to come out in order.
 */
#include "Engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using InputTest = EngineTest;
using enum Touch::Phase;

// Each phase gets a frame of its own although all three events came before the first Step. The
// last frame still carries the move of 40, and the touch is gone on the next.
TEST_F(InputTest, AFlickInsideOneFrameIsSeenWholeAndKeepsItsMovement) {
    InputFeed::FingerDown(77, {10, 10});
    InputFeed::FingerMove(77, {10, 50});
    InputFeed::FingerUp(77);
    for (const Touch::Phase phase : {Began, Moved, Ended}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 40));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, IdsAreTheLowestFreeAndPausingCancelsThemAll) {
    InputFeed::FingerDown(5, {});
    InputFeed::FingerDown(6, {});
    InputFeed::FingerUp(5);
    // Two frames are needed: one shows finger 5 as begun, the next as ended. Only then is id 0
    // free for finger 7, while finger 6 keeps id 1.
    Step(2);
    InputFeed::FingerDown(7, {7, 7});
    Step();
    EXPECT_EQ(Input::FindTouch(0)->position, Vec2(7, 7));
    runtime.Pause(true);
    Step();
    EXPECT_EQ(std::ranges::count(Input::Touches(), Cancelled, &Touch::phase), 2);
}

TEST_F(InputTest, TheMouseIsOneFingerAndTwoWithControlUnlessMultiTouchIsOff) {
    const auto fingersOfAClick = [&] {
        InputFeed::SetMouseButton(MouseButton::Left, true);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        Step();
        EXPECT_TRUE(Input::Mouse(MouseButton::Left).pressed);
        const size_t count = Input::Touches().size();
        // This second frame lets the click's touches end, so that the next click is counted from
        // none.
        Step();
        return count;
    };
    EXPECT_EQ(fingersOfAClick(), 1u);
    InputFeed::SetKey(Key::Control, true);
    EXPECT_EQ(fingersOfAClick(), 2u);
    // Control is still held, so only this switch can bring the count back to one.
    Input::SetMultiTouch(false);
    EXPECT_EQ(fingersOfAClick(), 1u);
}

TEST_F(InputTest, KeysStandInForAMissingAccelerometer) {
    Step();
    EXPECT_TRUE(Near(Input::Acceleration(), {0, -0.8f, -0.6f}));
    // The key tilts gradually: under 0.2 after one frame, over 0.8 after a second. A real reading
    // then replaces it at once, though the key is still down.
    InputFeed::SetKey(Key::Right, true);
    Step();
    EXPECT_LT(Input::Acceleration().x, 0.2f);
    Play(1);
    EXPECT_GT(Input::Acceleration().x, 0.8f);
    InputFeed::SetAcceleration(Vec3(0, 1, 0));
    Step();
    EXPECT_EQ(Input::Acceleration(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace Testing
