// Measurements of speed and memory over many toys.
#pragma once

#include "tools/play/Run.h"

namespace Headless {

/// Plays each demo, drawn in full, in a process of its own, then leaves the toy alone for a while
/// to measure the processor time it takes at rest, and prints a Markdown table with the figures
/// over budget marked. Only a fault makes it fail; slowness does not.
Outcome Bench(const std::vector<std::string>& names);

/// Opens and leaves the toys `rounds` times in one process, printing memory after each round. It
/// fails if memory ever rises more than 2% above that after round 2, or 40 MB above the peak of the
/// largest toy's visit alone, which it first measures for each toy in a process of its own. Unless
/// told otherwise, the software renderer draws on the main thread alone, so that the figures
/// repeat.
Outcome Tour(const std::vector<std::string>& names, int rounds);

}  // namespace Headless
