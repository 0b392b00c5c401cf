// Where the graphics driver keeps the programs that it compiles, and what a new home starts with.
#pragma once

#include <filesystem>
#include <optional>

namespace Engine::DriverCache {

/// The programs that came with the app: those of every toy's first frames, compiled when the app
/// was built, for the driver of the machine that built it. The driver finds nothing in them for
/// another machine's graphics, and compiles its own.
std::filesystem::path Seed();

/// Whoever started the app has chosen where the driver keeps its programs.
bool IsChosen();

/// Has the driver keep its programs in `folder`, made if need be, and first filled from `seed` if
/// there is one and the folder holds nothing yet. Before the first graphics context.
void KeepIn(const std::filesystem::path& folder,
            const std::optional<std::filesystem::path>& seed = Seed());

}  // namespace Engine::DriverCache
