// Reading JSON that comes from outside the program, such as a file that anyone may have edited.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// How many arrays and objects deep the JSON that the program reads may nest. Copying, comparing
/// and writing a value recurse once a level, so that a deeper one could overflow the stack.
constexpr int jsonDeepest = 32;

/// JSON that nests deeper than `jsonDeepest`.
struct JsonTooDeep : std::runtime_error {
    explicit JsonTooDeep(std::string key);

    /// The key of the outermost object under which it goes too deep; empty when that object is not
    /// an object, or has no key there.
    std::string key;
};

/// As `nlohmann::json::parse`, which throws when the text is not JSON, and throws `JsonTooDeep`
/// before building anything deeper than `jsonDeepest`.
nlohmann::json ParseJson(std::string_view text);

}  // namespace Engine
