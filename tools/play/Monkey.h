// Random play, in search of faults.
#pragma once

#include "tools/play/Run.h"

namespace Headless {

/// About `seconds` of rough handling of a toy or the hub. The same arguments give the same script.
std::string MonkeyScript(const std::string& name, int seed, int seconds);

/// Plays that script in a process of its own, on a screen of `size`. After a fault or a crash it
/// saves the script in `folder` and prints the command that replays it.
Outcome Monkey(const std::string& name, int seed, int seconds, Int2 size,
               const std::filesystem::path& folder);

}  // namespace Headless
