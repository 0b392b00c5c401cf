#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log elsewhere and returns the sink it had; an empty one means standard error.
Sink SetSink(Sink sink);
/// While off, nothing is written.
void SetEnabled(bool on);
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
/// An error is a fault of ours: any one fails a test or a headless run.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`. If it throws, logs an error that names `where` and returns false.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Error("In {}: {}", where, error.what());
        return false;
    }
}

}  // namespace Engine::Log
