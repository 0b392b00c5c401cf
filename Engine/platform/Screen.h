// The picture that the player sees, in pixels from its bottom left corner.
#pragma once

#include "Engine/math/Math.h"

namespace Engine::Screen {

Int2 Size();
/// Width over height.
float Aspect();
/// For the window and for headless runs; at least one pixel each way.
void SetSize(Int2 size);

}  // namespace Engine::Screen
