// The graphics driver compiles a program the first time that it draws with it in each state, and
// keeps what it compiled in a cache on disk. On a software renderer that is most of a toy's first
// open. So after each new build the app opens every toy once, offscreen, in a process of its own
// at the lowest priority, while the player is in the hub.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/platform/Files.h"

namespace App {

/// The process that warms the cache, which stops when this is destroyed.
class WarmUp {
public:
    /// Starts one unless this build has already warmed the cache, or there is nowhere to note it.
    static WarmUp StartIfNeeded(const std::optional<Engine::Folders>& folders);

    WarmUp() = default;
    WarmUp(WarmUp&& other) noexcept : child(std::exchange(other.child, -1)) {}
    WarmUp& operator=(WarmUp&&) = delete;
    ~WarmUp();

    bool IsRunning() const { return child > 0; }

private:
    explicit WarmUp(pid_t child) : child(child) {}
    pid_t child = -1;
};

/// What the process does: opens every toy named, or every toy, and draws it; after every toy, notes
/// in `folders` that this build has warmed the cache. Returns the exit status.
int WarmTheCache(const std::optional<Engine::Folders>& folders,
                 const std::vector<std::string>& names = {});

}  // namespace App
