#pragma once

#include <chrono>

#include "Engine/input/Input.h"

union SDL_Event;

namespace Engine {

class Runtime;
class Window;

/// Runs the engine in the real window: feeds it the system's events and paces its frames. A picture
/// equal to the last is not drawn again, and nothing at all runs while the window is minimised.
class WindowLoop {
public:
    WindowLoop(Window& window, Runtime& runtime);
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;
    ~WindowLoop();

    /// Until the window is closed or the app asks to quit.
    void Run();
    void OnEvent(const SDL_Event& event);

private:
    using Clock = std::chrono::steady_clock;

    void HandleWindow(const SDL_Event& event);
    void HandleSensor(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void SetHidden(bool value);
    void PlayFrame();

    Window& window;
    Runtime& runtime;
    bool hidden = false;
    /// The system has lost what the window showed.
    bool exposed = true;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    Gyroscope gyroscope;
    /// The time of the gyroscope's last reading, in milliseconds; 0 before the first.
    uint32_t lastTurn = 0;
};

}  // namespace Engine
