/*
 * Takes each option out of the word list as it is looked up, so that what remains is a plain
 * argument or a mistake. `Number` and `Size` check the word that `Text` removes. `Rest` and
 * `ExpectNoMore` must come after all lookups, or they reject a known option as unknown.
 */
#include "Engine/platform/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr int largestSide = 8192;

/// -1 for anything but digits.
int Parse(std::string_view text) {
    // Stays -1 for empty or overflowing text, where `from_chars` stores nothing; "12px" stops it
    // short of the end.
    int value = -1;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, value).ptr == end ? value : -1;
}

}  // namespace

bool CommandLine::Flag(std::string_view name) {
    // Removes every repeat of the flag, whereas `Text` takes only the first match.
    return std::erase(words, name) > 0;
}

std::optional<std::string> CommandLine::Text(std::string_view name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return std::nullopt;
    if (option + 1 == words.end()) throw UsageError(fmt::format("{} needs a value", name));
    std::string value = option[1];
    words.erase(option, option + 2);
    return value;
}

std::optional<int> CommandLine::Number(std::string_view name, int largest) {
    const std::optional<std::string> text = Text(name);
    if (!text) return std::nullopt;
    if (const int value = Parse(*text); value >= 0 && value <= largest) return value;
    throw UsageError(
        fmt::format("{} takes a whole number from 0 to {}, not \"{}\"", name, largest, *text));
}

std::optional<Int2> CommandLine::Size(std::string_view name) {
    const std::optional<std::string> text = Text(name);
    if (!text) return std::nullopt;
    if (const size_t cross = text->find('x'); cross != text->npos) {
        const Int2 size(Parse(text->substr(0, cross)), Parse(text->substr(cross + 1)));
        // A side that did not parse is -1, which the clamp raises to 1, so the comparison fails; 0
        // fails likewise.
        if (size == glm::clamp(size, 1, largestSide)) return size;
    }
    throw UsageError(fmt::format("{} takes a size such as 540x960, not \"{}\"", name, *text));
}

const std::vector<std::string>& CommandLine::Rest() const {
    for (const std::string& word : words) {
        if (word.starts_with('-')) throw UsageError(fmt::format("unknown option {}", word));
    }
    return words;
}

void CommandLine::ExpectNoMore() const {
    if (!Rest().empty()) throw UsageError(fmt::format("unexpected \"{}\"", words.front()));
}

}  // namespace Engine
