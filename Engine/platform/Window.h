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
    /// Whether the display can be sent a part of a frame: a software driver sends the whole window
    /// at each swap.
    bool CanShowPart() const { return copyPart != nullptr; }
    /// Shows the pixels from `from` to `to` of what has been drawn, counted from the bottom left.
    /// Unlike a swap it keeps what was drawn, so that the next frame need draw only what changes.
    void ShowPart(Int2 from, Int2 to);
    SDL_Window* Native() const { return window; }

private:
    Window(const std::string& title, std::optional<Int2> wanted, bool offscreen);
    void FindCopyOfParts();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
    /// The display's way to copy part of a frame, if it has one; and what it copies to and from.
    void (*copyPart)(void* display, unsigned long drawable, int x, int y, int width,
                     int height) = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};

}  // namespace Engine
