#include "Engine/platform/DriverCache.h"

#include <cstdlib>
#include <system_error>

#include "Engine/platform/Asset.h"
#include "Engine/platform/Log.h"

namespace Engine::DriverCache {
namespace fs = std::filesystem;
namespace {

/// The only driver that keeps a cache of its own is Mesa's, and this is how it is told where.
constexpr const char* folderVariable = "MESA_SHADER_CACHE_DIR";

bool HoldsNothing(const fs::path& folder) {
    std::error_code error;
    return !fs::exists(folder, error) || fs::is_empty(folder, error);
}

void CopySeed(const fs::path& seed, const fs::path& folder) {
    // Into a folder of its own first, so that a copy cut short is never taken for the whole.
    const fs::path copy = folder.string() + ".new";
    std::error_code error;
    fs::remove_all(copy, error);
    fs::create_directories(copy.parent_path(), error);
    fs::copy(seed, copy, fs::copy_options::recursive, error);
    if (!error) {
        fs::remove_all(folder, error);
        fs::rename(copy, folder, error);
    }
    if (error) {
        Log::Warning("The compiled programs that came with the app could not be copied: {}",
                     error.message());
        fs::remove_all(copy, error);
    }
}

}  // namespace

fs::path Seed() {
    return Asset::DataFolder() / "driver-cache";
}

bool IsChosen() {
    const char* chosen = std::getenv(folderVariable);
    return chosen && *chosen;
}

void KeepIn(const fs::path& folder, const std::optional<fs::path>& seed) {
    setenv(folderVariable, folder.c_str(), 1);
    if (seed && HoldsNothing(folder) && !HoldsNothing(*seed)) CopySeed(*seed, folder);
    // The driver makes no folders of its own: without this one it would keep nothing.
    std::error_code error;
    fs::create_directories(folder, error);
}

}  // namespace Engine::DriverCache
