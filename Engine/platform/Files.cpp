#include "Engine/platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Engine/platform/Log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view draftPrefix = ".draft-";

/// $HOME, or else the one that the system keeps for the account. A relative one is not trusted,
/// since it would put the files wherever the app happened to start.
std::optional<fs::path> Home() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    passwd account{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir == '/')
        return found->pw_dir;
    return std::nullopt;
}

std::optional<fs::path> XdgFolder(const char* variable, const char* inHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return chosen;
    const std::optional<fs::path> home = Home();
    return home ? std::optional(*home / inHome) : std::nullopt;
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

/// The process that writes a draft of that name; none for another file.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(draftPrefix)) return std::nullopt;
    name.remove_prefix(draftPrefix.size());
    pid_t writer = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, writer);
    if (error != std::errc() || stop != end || writer <= 0) return std::nullopt;
    return writer;
}

bool IsStale(const fs::directory_entry& draft, pid_t writer) {
    using namespace std::chrono_literals;
    // This process writes one file at a time, so that a draft under its own number is older.
    if (writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH)) return true;
    std::error_code error;
    const fs::file_time_type written = draft.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - written > 1h;
}

}  // namespace

Folders Folders::current;

std::optional<Folders> Folders::OfUser(std::string_view appName) {
    const std::optional<fs::path> data = XdgFolder("XDG_DATA_HOME", ".local/share");
    const std::optional<fs::path> cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    if (data && cache) return Folders{*data / appName, *cache / appName};
    Log::Warning("There is no home folder: the settings will be lost when the app ends");
    return std::nullopt;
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

std::error_code TryWriteFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code error;
    const fs::path folder = path.parent_path();
    // Its cause is the true one: below a folder that cannot be made, the draft would only be
    // missing its folder.
    if (!folder.empty() && !fs::create_directories(folder, error) && error) return error;
    // Named after the process, so that two running copies never write into one draft.
    const fs::path draft = folder / fmt::format("{}{}", draftPrefix, getpid());
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return {};
    error.assign(errno, std::generic_category());
    std::error_code ignored;
    fs::remove(draft, ignored);
    return error;
}

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
    const std::error_code error = TryWriteFileAtomically(path, content);
    if (error) Log::Warning("Cannot write {}: {}", path.string(), error.message());
    return !error;
}

void SweepStaleDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
        std::error_code ignored;
        if (writer && IsStale(*entry, *writer)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace Engine
