/*
 * Supplies a shared fallback device while `current` is null, and a full-screen safe area.
 */
#include "Engine/platform/Device.h"

#include "Engine/platform/Screen.h"

namespace Engine {

Device& Device::Current() {
    static Device bare;
    return current ? *current : bare;
}

Rect Device::SafeArea() const {
    return {{}, Vec2(Screen::Size())};
}

}  // namespace Engine
