/*
 * Turns SDL events into calls of `InputFeed` and plays frames at a steady beat until a quit is
 * requested. `Run` first empties the event queue through `OnEvent`, then lets `PlayFrame` advance
 * the runtime, present a picture if one was drawn, and sleep until the next beat. Two flags link
 * events to frames: `hidden` stops the frames and makes the loop block on events, and `exposed`
 * forces the next frame to draw. Fingers and mouse both go through `ToScreen`, so the feed gets
 * positions in pixels from the bottom left.
 */
#include "Engine/platform/WindowLoop.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "Engine/input/InputFeed.h"
#include "Engine/platform/Device.h"
#include "Engine/platform/Runtime.h"
#include "Engine/platform/Screen.h"
#include "Engine/platform/Window.h"
#include "Engine/render/Graphics.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

using Duration = std::chrono::duration<double>;

/// A frame this close to the wanted length counts as exactly that, so that the scheduler's jitter
/// does not show as uneven motion.
constexpr Duration jitter{0.001};

/// From 0..1 from the top left, as the system counts.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Back},
                                                    {SDLK_AC_BACK, Key::Back},
                                                    {SDLK_RETURN, Key::Enter},
                                                    {SDLK_KP_ENTER, Key::Enter},
                                                    {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},
                                                    {SDLK_SPACE, Key::Space},
                                                    {SDLK_LCTRL, Key::Control},
                                                    {SDLK_RCTRL, Key::Control},
                                                    {SDLK_r, Key::R},
                                                    {SDLK_s, Key::S},
                                                    {SDLK_t, Key::T}};
    for (const auto& [known, key] : keys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

// Keys missing from the table are dropped here; typed characters come separately, as
// SDL_TEXTINPUT. A repeat of an erasing key is released first, so that the press after it counts
// as a new one.
void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key) return;
    // Only erasing repeats: a held Escape must not leave the toy and then quit.
    if (event.repeat && (key == Key::Backspace || key == Key::Delete))
        InputFeed::SetKey(*key, false);
    InputFeed::SetKey(*key, event.state == SDL_PRESSED);
}

// Touch pads have types above SDL_TOUCH_DEVICE_DIRECT. A device whose type SDL does not know has a
// lower one, -1, and so still counts as a screen.
void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Neither the echo of a mouse button nor a touch pad is a finger on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID ||
        SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return InputFeed::FingerDown(event.fingerId, position);
    // A lifted finger is moved first too, so that it is released where it left the screen.
    InputFeed::FingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(event.fingerId);
}

}  // namespace

WindowLoop::WindowLoop(Window& window, Runtime& runtime) : window(window), runtime(runtime) {
    // The click that gives the window focus then also arrives as a click, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // The handle need not be kept: `HandleSensor` finds the sensor again by its instance id,
        // and quitting the subsystem closes it.
        if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) SDL_SensorOpen(i);
    }
}

WindowLoop::~WindowLoop() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void WindowLoop::Run() {
    while (!Runtime::IsQuitRequested()) {
        SDL_Event event;
        // While hidden, this sleeps until an event comes, so that the loop takes no processor
        // time. The event may show the window again, in which case a frame follows in this same
        // pass.
        if (hidden && SDL_WaitEvent(&event)) OnEvent(event);
        while (SDL_PollEvent(&event)) OnEvent(event);
        if (!hidden) PlayFrame();
    }
}

// The period comes from the app's wanted rate, or from the display's if that is 0 or less. At 60
// frames a second it is 16.7 ms: an elapsed 17.2 ms is passed on as 16.7, while 18 ms is more than
// 1 ms off and passed on as it is.
void WindowLoop::PlayFrame() {
    const int wanted = Time::TargetFrameRate();
    const Duration period(1.0 / (wanted > 0 ? wanted : Device::Current().RefreshRate()));
    const Clock::time_point now = Clock::now();
    const Duration elapsed = now - std::exchange(lastFrame, now);

    // Comes before the frame, so that a resized window is laid out and drawn at its new size at
    // once.
    Screen::SetSize(window.PixelSize());
    const auto picture =
        std::exchange(exposed, false) ? Runtime::Picture::Always : Runtime::Picture::IfChanged;
    if (runtime.Frame((abs(elapsed - period) < jitter ? period : elapsed).count(), picture)) {
        Graphics::Present();
    }

    // After a late frame the beat starts afresh, so that none is rushed to catch up.
    nextFrame = std::max(nextFrame + duration_cast<Clock::duration>(period), Clock::now());
    // With a period of 16 ms, a beat at 100 moves on to 116: a frame that ends at 110 sleeps for 6
    // ms, but one that ends at 130 makes 130 the new beat and does not sleep.
    std::this_thread::sleep_until(nextFrame);
}

void WindowLoop::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Runtime::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return SetHidden(event.type == SDL_APP_WILLENTERBACKGROUND);
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event);
        case SDL_MOUSEWHEEL:
            return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return InputFeed::Type(event.text.text);
        case SDL_SENSORUPDATE:
            return HandleSensor(event);
    }
}

void WindowLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key or button let go while another window has the focus may not be reported here,
            // and would otherwise stay held.
            return InputFeed::ReleaseAll();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetHidden(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetHidden(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Only notes it; `PlayFrame` clears the flag when it next draws, so several such
            // events cost one forced picture.
            exposed = true;
    }
}

void WindowLoop::HandleMouse(const SDL_Event& event) const {
    const bool moves = event.type == SDL_MOUSEMOTION;
    // The system echoes the first finger as a mouse.
    if ((moves ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    // The mouse counts in points, which on a dense screen are larger than pixels.
    Int2 points;
    SDL_GetWindowSize(window.Native(), &points.x, &points.y);
    const Vec2 position =
        moves ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // The half point aims at the middle of a point: in a window 100 wide, 0 becomes 0.005 and 99
    // becomes 0.995, so both ends stay inside the screen. The position is set before the button,
    // so that a press lands where it was made.
    InputFeed::MoveMouse(ToScreen((position + 0.5f) / Vec2(points)));
    if (moves) return;

    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::Left, down);
    if (event.button.button == SDL_BUTTON_RIGHT)
        InputFeed::SetMouseButton(MouseButton::Right, down);
    if (event.button.button == SDL_BUTTON_MIDDLE)
        InputFeed::SetMouseButton(MouseButton::Middle, down);
}

void WindowLoop::HandleSensor(const SDL_Event& event) {
    const Vec3 reading(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
    // At rest the reading is about 9.8 upwards, so the division gives a vector of length 1 that
    // points down.
    if (SDL_SensorGetType(SDL_SensorFromInstanceID(event.sensor.which)) == SDL_SENSOR_ACCEL) {
        // The sensor feels what holds the device up, which points against gravity.
        return InputFeed::SetAcceleration(reading / -SDL_STANDARD_GRAVITY);
    }
    // The unsigned difference stays right when the millisecond counter wraps. Before the first
    // reading `lastTurn` is 0, which would give a huge step; the cap at `Time::maxDelta` limits
    // that, and long gaps as well.
    const uint32_t before = std::exchange(lastTurn, event.sensor.timestamp);
    const float seconds = std::min(static_cast<float>(lastTurn - before) / 1000, Time::maxDelta);
    gyroscope.rotationRate = reading;
    // Adds up the turns: 0.5 radians a second over 20 ms is 0.01 radians. Multiplying on the right
    // applies the turn about the device's own axes, and normalizing keeps rounding errors from
    // piling up.
    gyroscope.attitude = glm::normalize(gyroscope.attitude * Quat(reading * seconds));
    InputFeed::SetGyroscope(gyroscope);
}

// Several events can report the same change, so a repeated value is ignored and the runtime is
// paused or resumed once. Setting `exposed` makes the first frame after a return draw even if
// nothing has changed.
void WindowLoop::SetHidden(bool value) {
    if (std::exchange(hidden, value) == value) return;
    runtime.Pause(hidden);
    exposed = true;
}

}  // namespace Engine
