/*
 * Works out, once at construction, where a world point or an object shows on the screen.
 */
#include "tools/play/Spot.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/UiRect.h"

namespace Headless {

Spot::Spot(Vec3 worldPoint) : position(Camera::Main()->WorldToViewport(worldPoint)) {}

Spot::Spot(const Object& object) {
    const Handle<UiRect> frame = object.Get<UiRect>();
    // Dividing by the screen's size turns pixels into fractions: 960 on a 1920 wide screen becomes
    // 0.5.
    position = frame ? frame->LocalToScreen(frame->LocalRect().Centre()) / Vec2(Screen::Size())
                     : Spot(object.Position()).position;
}

}  // namespace Headless
