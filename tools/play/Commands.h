#pragma once

namespace Headless {

/// The whole of calmora-play.
int Main(int count, char** arguments);

}  // namespace Headless
