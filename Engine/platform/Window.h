#pragma once

#include <optional>
#include <string>

#include "Engine/math/Math.h"

struct SDL_Window;

namespace Engine {

/// The one window and its OpenGL ES 3 context, which last as long as the process.
class Window {
public:
    /// Opens a resizable window of `size` points; none is 540 by 960, or less if the display is too
    /// low. Throws `std::runtime_error` with one clear line when there is no display or no OpenGL
    /// ES 3.
    static Window& Open(const std::string& title, std::optional<Int2> size);
    /// The open window. If there is none yet, a hidden one that needs no display.
    static Window& Current();

    bool IsOffscreen() const { return offscreen; }
    /// In pixels, which on a dense screen is more than its size in points.
    Int2 PixelSize() const;
    /// Shows what has been drawn.
    void Swap();
    SDL_Window* Native() const { return window; }

private:
    Window(const std::string& title, std::optional<Int2> wanted, bool offscreen);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
};

}  // namespace Engine
