#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/math/Math.h"

namespace Engine {

/// A mistake of whoever runs a program, as opposed to a fault of the program.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A program's arguments. Each option is taken out as it is asked for, and a bad one throws
/// `UsageError`.
class CommandLine {
public:
    /// As `main` receives them.
    CommandLine(int count, char** arguments)
        : words(arguments + std::min(count, 1), arguments + count) {}

    bool Flag(std::string_view name);
    /// The word after `name`, or none when the option is not given.
    std::optional<std::string> Text(std::string_view name);
    /// A whole number from 0 to `largest`.
    std::optional<int> Number(std::string_view name, int largest = INT_MAX);
    /// Such as 540x960.
    std::optional<Int2> Size(std::string_view name);

    /// The words that are left once every known option has been asked for.
    const std::vector<std::string>& Rest() const;
    void ExpectNoMore() const;

private:
    std::vector<std::string> words;
};

}  // namespace Engine
