/*
 * Feeds SDL events straight into a WindowLoop and reads the resulting touches from Input. Events
 * sent together arrive before the same single frame. SDL can report one press as both finger and
 * mouse, and the tests expect one touch from such a pair.
 */
#include <SDL2/SDL_events.h>

#include "Engine/platform/Window.h"
#include "Engine/platform/WindowLoop.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class WindowLoopTest : public EngineTest {
protected:
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) loop.OnEvent(event);
        Step();
    }
    static SDL_Event Click(Uint32 mouse, Int2 point) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN,
                           .which = mouse,
                           .button = SDL_BUTTON_LEFT,
                           .x = point.x,
                           .y = point.y}};
    }
    static SDL_Event Finger(SDL_TouchID screen, Vec2 place) {
        return {.tfinger = {.type = SDL_FINGERDOWN, .touchId = screen, .x = place.x, .y = place.y}};
    }

    WindowLoop loop{Window::Current(), runtime};
};

TEST_F(WindowLoopTest, AFingerAndItsEchoAsAMouseAreOneTouch) {
    Send({Finger(7, {0.5f, 0.25f}), Click(SDL_TOUCH_MOUSEID, {8, 4})});
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Finger places are fractions from the top, touches are pixels from the bottom: on a 540 by
    // 960 screen, 0.5 gives 270 and (1 - 0.25) * 960 gives 720.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(270, 720));
}

TEST_F(WindowLoopTest, TheMouseIsOneTouchInPixelsUntilFocusIsLost) {
    // The hidden window is 16 points across, and so a very dense screen.
    Send({Click(0, {0, 15}), Finger(SDL_MOUSE_TOUCHID, {0, 1})});
    ASSERT_EQ(Input::Touches().size(), 1u);
    // A click counts at the middle of its point: x is 0.5 / 16 * 540 = 16.875, and y, measured
    // upward, is 0.5 / 16 * 960 = 30.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(540, 960) / 32.0f);

    // No button release is sent, so losing focus alone must end the touch.
    Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Cancelled);
}

}  // namespace
}  // namespace Testing
