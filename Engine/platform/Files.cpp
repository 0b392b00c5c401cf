#include "Engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Engine/platform/Log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

fs::path XdgFolder(const char* variable, const char* inHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / inHome;
}

/// Leaves the cause in `errno` when it fails.
bool WriteToDisk(const fs::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(written);
    }
    const bool complete = content.empty() && fdatasync(file) == 0;
    return close(file) == 0 && complete;
}

}  // namespace

Folders Folders::current;

Folders Folders::OfUser(std::string_view appName) {
    return {XdgFolder("XDG_DATA_HOME", ".local/share") / appName,
            XdgFolder("XDG_CACHE_HOME", ".cache") / appName};
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "calmora-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Named after the process, so that two running copies never write into one draft.
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}", getpid());
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
}

}  // namespace Engine
