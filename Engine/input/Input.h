// What the player is doing, as a snapshot that holds for the whole frame. Positions are in pixels
// from the bottom left corner.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "Engine/math/Math.h"

namespace Engine {

/// One finger. It is `Began` for exactly one frame and `Ended` or `Cancelled` for a later one.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended, Cancelled };

    /// The lowest number from 0 that was free when the finger landed.
    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// Since the last frame. A finger lifted in mid-flick reports its last movement again.
    Vec2 delta;

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

enum class MouseButton { Left, Right, Middle };

/// `Back` is Escape on a keyboard.
enum class Key {
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Control,
    R,
    S,
    T
};

/// A button's state in this frame.
struct ButtonState {
    bool pressed = false;
    bool held = false;
    bool released = false;
};

struct Gyroscope {
    Quat attitude;
    /// Radians per second about the device's axes.
    Vec3 rotationRate;
};

namespace Input {

/// Oldest first. The left mouse button is a finger here.
std::span<const Touch> Touches();
std::optional<Touch> FindTouch(int id);
/// While off, a finger that lands beside another is ignored.
bool IsMultiTouchOn();
void SetMultiTouch(bool on);

/// The left button mirrors the first finger, so it is only ever down while `Touches` has an entry.
/// The right one is not reported while it serves to tilt.
ButtonState Mouse(MouseButton button);
/// Follows the first finger too.
Vec2 MousePosition();
/// Notches in this frame; positive is away from the player.
float MouseWheel();
bool HasMouse();

ButtonState Keyboard(Key key);
/// UTF-8 typed in this frame.
const std::string& TypedText();

/// In g, pointing with gravity: x right and y up the screen, z out of it. With no sensor it rests
/// at (0, -0.8, -0.6); the arrow keys or a right-button drag tilt it, and S shakes it.
Vec3 Acceleration();
bool HasAccelerometer();
std::optional<Gyroscope> ReadGyroscope();
/// Degrees clockwise from north.
std::optional<float> ReadCompass();

}  // namespace Input
}  // namespace Engine
