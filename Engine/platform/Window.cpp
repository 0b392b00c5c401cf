/*
 * Starts SDL video, makes a window with an OpenGL ES 3 context, and hands out the one instance
 * through a static pointer. `Open` makes the visible window and has to come before the first call
 * of `Current`, which otherwise makes a hidden one of 16 by 16 that `Open` then refuses to
 * replace. The constructor sets hints before it starts video, and context attributes before it
 * makes the window, because SDL reads them at those steps. For a visible window on X11 with GLX it
 * also looks up the function that `ShowPart` calls.
 */
#include "Engine/platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdexcept>

namespace Engine {
namespace {

// Never destroyed: static caches release their textures while the process exits.
Window* current = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Keeps 9 to 16 and leaves 48 for a title bar: a usable height of 768 gives 720, and so 405 by
// 720. If SDL cannot tell the bounds, it stays 540 by 960.
Int2 UsualSize() {
    constexpr int titleBar = 48;
    int height = 960;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        height = std::min(height, room.h - titleBar);
    }
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window(const std::string& title, std::optional<Int2> wanted, bool offscreen)
    : offscreen(offscreen) {
    // Offscreen, SIGINT and SIGTERM keep their usual effect on the process instead of becoming
    // SDL_QUIT events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // The override priority wins even over an SDL_VIDEODRIVER set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With nowhere to look for a Wayland display, its library would print a line of its own.
    if (!offscreen && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // Left to choose, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames are drawn elsewhere and copied here, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const Int2 size = wanted ? *wanted : UsualSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // The context stays null if the window could not be made, so this one test covers both
    // failures.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    if (!offscreen) SDL_GL_SetSwapInterval(1);
    if (!offscreen) FindCopyOfParts();
}

void Window::FindCopyOfParts() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Only a context of GLX's, on a display that has the extension.
    using Current = void* (*)();
    using Extensions = const char* (*)(void*, int);
    const auto current = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions =
        reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!current || !extensions || !current()) return;
    // A lookup may yield an address even for a function that the driver lacks, so the list of
    // extensions decides.
    const char* names = extensions(info.info.x11.display, 0);
    if (!names ||
        std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return;
    copyPart = reinterpret_cast<decltype(copyPart)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display = info.info.x11.display;
    drawable = info.info.x11.window;
}

Window& Window::Open(const std::string& title, std::optional<Int2> size) {
    if (current) throw std::logic_error("the window is already open");
    return *(current = new Window(title, size, false));
}

Window& Window::Current() {
    if (!current) current = new Window("", Int2(16), true);
    return *current;
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

// Calls the pointer untested, so `CanShowPart` must be true. From (10, 20) to (110, 70) copies 100
// by 50 pixels.
void Window::ShowPart(Int2 from, Int2 to) {
    copyPart(display, drawable, from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace Engine
