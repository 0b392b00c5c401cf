// Where the app keeps its own files, and how it reads and writes them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The folders that the app may write in. They need not exist until something is written.
struct Folders {
    /// Settings and saves, kept between runs.
    std::filesystem::path user;
    /// What the system may throw away.
    std::filesystem::path cache;

    /// Those of the running engine.
    static const Folders& Current() { return current; }
    /// `appName` in the user's XDG data and cache folders. Without $HOME they are found from the
    /// account's home; when the system knows none either, there are none, with a warning.
    static std::optional<Folders> OfUser(std::string_view appName);
    static Folders Inside(const std::filesystem::path& root) {
        return {root / "user", root / "cache"};
    }

private:
    friend class Runtime;

    static Folders current;
};

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The whole file; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folder if need be: however the app ends, the file
/// holds the old content or the new. On failure it logs a warning and returns false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
/// The same without the warning: the cause of a failure, or no error.
std::error_code TryWriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Removes from `folder` the drafts that writers killed in the middle of a write have left: those
/// of processes that are gone, and any that nobody has touched for an hour.
void SweepStaleDrafts(const std::filesystem::path& folder);

}  // namespace Engine
