/*
 * Gathers what the device reports between frames and shows it to the game a frame at a time. The
 * `InputFeed` calls write to the shared `input`; `BeginFrame` then takes at most one step for a
 * finger or button, and all the wheel and text so far, into what the `Input` getters return.
 * Gyroscope and compass readings skip this and show as soon as they are set.
 */
#include "Engine/input/Input.h"

#include <array>
#include <utility>
#include <vector>

#include "Engine/input/InputFeed.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

// The mouse goes through the same path as a touch screen, under these two ids at the very bottom
// of the range.
constexpr int64_t mouseFinger = INT64_MIN;
constexpr int64_t mirrorFinger = INT64_MIN + 1;
// Has length 1, as 0.64 + 0.36 = 1, like the tilted directions that are mixed with it.
constexpr Vec3 restingAcceleration{0, -0.8f, -0.6f};

/// A finger as the device has reported it so far, which may be ahead of what frames have seen.
struct Finger {
    int64_t deviceId;
    Vec2 latest;
    std::optional<Touch::Phase> ending;
    bool seen = false;
    Touch touch;

    /// Shows one thing a frame, in order: the landing, any movement, the lift.
    void Advance() {
        // The first call changes nothing else, so the landing shows where the finger came down,
        // even if it has moved since.
        if (!std::exchange(seen, true)) return;
        const Vec2 delta = latest - touch.position;
        // A lift waits until the last movement has been shown: a finger dragged from 10 to 30 and
        // lifted within one frame shows its landing, then the move to 30, then the end. A
        // cancelled finger ends at once and leaves that movement out.
        if (ending && (delta == Vec2(0) || ending == Touch::Phase::Cancelled)) {
            touch.phase = *ending;
            return;
        }
        touch.phase = delta == Vec2(0) ? Touch::Phase::Still : Touch::Phase::Moved;
        touch.position = latest;
        touch.delta = delta;
    }
};

/// Shows one change a frame, so that a press and release between two frames are both seen.
struct Button {
    bool down = false;
    int unseenChanges = 0;
    ButtonState state;

    // Repeated reports of the same state count as no change.
    void Set(bool value) { unseenChanges += std::exchange(down, value) != value; }
    void Advance() {
        const bool changes = unseenChanges > 0;
        unseenChanges -= changes;
        // Each change flips `held`, which equals `down` once none are left. A press and release in
        // one gap count 2: the next frame shows the press, the one after it the release.
        state = {changes && !state.held, state.held != changes, changes && state.held};
    }
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool multiTouch = true;

    std::array<Button, 3> buttons;
    ButtonState firstFinger;
    Vec2 mouse;
    Vec2 pointer;
    bool hasMouse = false;
    float wheel = 0, nextWheel = 0;

    // `ButtonOf` indexes by the key's value, so no key may have a value above that of `T`.
    std::array<Button, static_cast<int>(Key::T) + 1> keys;
    std::string text, nextText;

    std::optional<Vec3> sensor;
    Vec2 tiltOrigin;
    Vec2 tilt;
    Vec3 acceleration = restingAcceleration;
    std::optional<Gyroscope> gyroscope;
    std::optional<float> compass;
} input;

Button& ButtonOf(MouseButton button) {
    return input.buttons[static_cast<int>(button)];
}
Button& ButtonOf(Key key) {
    return input.keys[static_cast<int>(key)];
}
Vec2 Mirrored(Vec2 position) {
    return Vec2(Screen::Size()) - position;
}

// Passes over fingers that are already ending, since a new landing under the same id may be queued
// behind one.
Finger* FindDown(int64_t deviceId) {
    for (Finger& finger : input.fingers) {
        if (finger.deviceId == deviceId && !finger.ending) return &finger;
    }
    return nullptr;
}

// A finger not yet shown holds no id. With 0 and 2 taken, the next gets 1.
int LowestFreeId() {
    int id = 0;
    const auto holdsId = [&id](const Finger& finger) {
        return finger.seen && finger.touch.id == id;
    };
    while (std::ranges::any_of(input.fingers, holdsId)) ++id;
    return id;
}

void AdvanceFingers() {
    // These showed their end in the last frame; removing them first frees their ids for the
    // fingers that land now.
    std::erase_if(input.fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
    input.touches.clear();
    for (Finger& finger : input.fingers) {
        // A quick second click waits for the first to end, so that it is finger 0 again.
        const auto isEarlier = [&](const Finger& other) {
            // Comparing addresses works because landings are appended, so list order is landing
            // order. With multi-touch off, a new finger waits for all earlier ones.
            return &other < &finger && (other.deviceId == finger.deviceId || !input.multiTouch);
        };
        if (!finger.seen && std::ranges::any_of(input.fingers, isEarlier)) continue;
        // Must come before `Advance`, which marks the finger as seen and its id as taken.
        if (!finger.seen) finger.touch.id = LowestFreeId();
        finger.Advance();
        input.touches.push_back(finger.touch);
    }

    const std::optional<Touch> first = Input::FindTouch(0);
    input.firstFinger = {};
    if (first)
        input.firstFinger = {first->phase == Touch::Phase::Began, !first->IsOver(),
                             first->IsOver()};
    // With neither a finger nor a mouse, the pointer stays where the last touch left it.
    if (first) {
        input.pointer = first->position;
    } else if (input.hasMouse) {
        input.pointer = input.mouse;
    }
}

/// Stands in for the accelerometer on a machine that has none.
Vec3 SimulatedAcceleration() {
    const auto held = [](Key key) { return ButtonOf(key).state.held ? 1.0f : 0.0f; };
    Vec2 wanted(held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down));
    if (ButtonOf(MouseButton::Right).down) {
        // Full tilt takes a drag of 0.3 of the screen's width, so 300 pixels on a screen 1000
        // wide.
        wanted += (input.mouse - input.tiltOrigin) / (0.3f * static_cast<float>(Screen::Size().x));
    }
    // The exponential makes the easing independent of the frame rate; at 60 frames a second it
    // covers about a tenth of the remaining way each frame. The clamp keeps two arrow keys
    // together from tilting further than one.
    input.tilt = Mix(input.tilt, ClampLength(wanted, 1), 1 - std::exp(-6 * Time::RealDelta()));

    const float amount = Length(input.tilt);
    const Vec3 tilted(Normalized(input.tilt) * 0.9f, -0.44f);
    // A tilt near zero has no usable direction, so it counts as rest.
    Vec3 acceleration =
        amount < 1e-3f ? restingAcceleration : Normalized(Mix(restingAcceleration, tilted, amount));
    if (ButtonOf(Key::S).state.held) {
        // About five strokes a second, never in the same direction for long.
        const auto t = static_cast<float>(std::fmod(Time::RealNow(), 1000));
        // Added after the normalizing, so that a shake goes well beyond the length that tilting
        // alone gives.
        acceleration += Vec3(2.8f * std::sin(31 * t), 2.4f * std::cos(27 * t), std::sin(19 * t));
    }
    return acceleration;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return input.touches;
}

std::optional<Touch> Input::FindTouch(int id) {
    const auto touch = std::ranges::find(input.touches, id, &Touch::id);
    return touch == input.touches.end() ? std::nullopt : std::optional(*touch);
}

bool Input::IsMultiTouchOn() {
    return input.multiTouch;
}
void Input::SetMultiTouch(bool on) {
    input.multiTouch = on;
}

ButtonState Input::Mouse(MouseButton button) {
    // Finger 0 is the left button, whether it came from a touch or from the mouse.
    if (button == MouseButton::Left) return input.firstFinger;
    // Without a sensor the right button steers the simulated tilt, so it is not reported as a
    // click.
    if (button == MouseButton::Right && !input.sensor) return {};
    return ButtonOf(button).state;
}

Vec2 Input::MousePosition() {
    return input.pointer;
}
float Input::MouseWheel() {
    return input.wheel;
}
bool Input::HasMouse() {
    return input.hasMouse;
}
ButtonState Input::Keyboard(Key key) {
    return ButtonOf(key).state;
}
const std::string& Input::TypedText() {
    return input.text;
}
Vec3 Input::Acceleration() {
    return input.acceleration;
}
bool Input::HasAccelerometer() {
    return input.sensor.has_value();
}
std::optional<Gyroscope> Input::ReadGyroscope() {
    return input.gyroscope;
}
std::optional<float> Input::ReadCompass() {
    return input.compass;
}

void InputFeed::FingerDown(int64_t finger, Vec2 position) {
    // Ends any finger still down under this id, so that at most one per id can be moved or lifted.
    FingerUp(finger);
    const auto isDown = [](const Finger& other) { return !other.ending; };
    // The extra finger is dropped for good: its later moves and lift find nothing under its id.
    if (!input.multiTouch && std::ranges::any_of(input.fingers, isDown)) return;
    input.fingers.push_back(
        {.deviceId = finger, .latest = position, .touch = {.position = position}});
}

void InputFeed::FingerMove(int64_t finger, Vec2 position) {
    if (Finger* down = FindDown(finger)) down->latest = position;
}

void InputFeed::FingerUp(int64_t finger) {
    if (Finger* down = FindDown(finger)) down->ending = Touch::Phase::Ended;
}

void InputFeed::FingerCancel(int64_t finger) {
    if (Finger* down = FindDown(finger)) down->ending = Touch::Phase::Cancelled;
}

void InputFeed::SetMouseButton(MouseButton button, bool down) {
    input.hasMouse = true;
    ButtonOf(button).Set(down);
    // Tilt is measured from where the button went down, so pressing it does not make the tilt
    // jump.
    if (button == MouseButton::Right) input.tiltOrigin = input.mouse;
    if (button != MouseButton::Left) return;
    if (down) {
        FingerDown(mouseFinger, input.mouse);
        // Control matters only at the moment of the press. The release below lifts both fingers,
        // which does nothing for a twin that never landed.
        if (ButtonOf(Key::Control).down) FingerDown(mirrorFinger, Mirrored(input.mouse));
    } else {
        FingerUp(mouseFinger);
        FingerUp(mirrorFinger);
    }
}

void InputFeed::MoveMouse(Vec2 position) {
    input.hasMouse = true;
    input.mouse = position;
    FingerMove(mouseFinger, position);
    FingerMove(mirrorFinger, Mirrored(position));
}

void InputFeed::TurnWheel(float notches) {
    input.nextWheel += notches;
}
void InputFeed::SetKey(Key key, bool down) {
    ButtonOf(key).Set(down);
}
void InputFeed::Type(std::string_view text) {
    input.nextText += text;
}
void InputFeed::SetAcceleration(std::optional<Vec3> acceleration) {
    input.sensor = acceleration;
}
void InputFeed::SetGyroscope(std::optional<Gyroscope> gyroscope) {
    input.gyroscope = gyroscope;
}
void InputFeed::SetCompass(std::optional<float> heading) {
    input.compass = heading;
}

// Goes through the usual queues, so the coming frames still see touches cancelled and buttons
// released, where `Reset` drops them unseen.
void InputFeed::ReleaseAll() {
    for (const Finger& finger : input.fingers) FingerCancel(finger.deviceId);
    for (Button& button : input.buttons) button.Set(false);
    for (Button& key : input.keys) key.Set(false);
}

void InputFeed::Reset() {
    input = {};
}

void InputFeed::BeginFrame() {
    AdvanceFingers();
    for (Button& button : input.buttons) button.Advance();
    for (Button& key : input.keys) key.Advance();
    input.wheel = std::exchange(input.nextWheel, 0);
    input.text = std::exchange(input.nextText, {});
    // Comes after the keys have advanced, because the simulated tilt reads their state for this
    // frame.
    input.acceleration = input.sensor ? *input.sensor : SimulatedAcceleration();
}

}  // namespace Engine
