/*
 * Formats nothing itself: finished text goes to the installed sink or else to standard error, and
 * switching the log off silences both.
 */
#include "Engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

Sink currentSink;
bool enabled = true;

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void SetEnabled(bool on) {
    enabled = on;
}

void Write(Level level, std::string_view text) {
    if (!enabled) return;
    if (currentSink) return currentSink(level, text);
    constexpr const char* labels[] = {"", "warning: ", "error: "};
    // The length is passed because a string view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", labels[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

}  // namespace Engine::Log
