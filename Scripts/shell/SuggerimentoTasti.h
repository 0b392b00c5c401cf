#pragma once

#include "Engine/scene/Object.h"

namespace Shell {

/// How a toy wants the device to be moved.
enum class Movimento { Inclina, Scuoti, InclinaEScuoti };

/// For a toy that is played only by moving the device. On a machine with no sensor it shows, for a
/// few seconds at the bottom of the screen, the keys that stand in for that.
void SuggerisciTasti(Engine::Object& radice, Movimento movimento);

}  // namespace Shell
