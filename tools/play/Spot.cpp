#include "tools/play/Spot.h"

#include "Engine/platform/Screen.h"
#include "Engine/render/Camera.h"

namespace Headless {

Spot::Spot(Vec3 worldPoint) : position(Camera::Main()->WorldToViewport(worldPoint)) {}

Spot::Spot(const Object& object) : Spot(object.Position()) {}

}  // namespace Headless
