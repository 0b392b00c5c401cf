#pragma once

#include <map>
#include <string>

namespace Headless {

/// How many there are of everything that a toy could leave behind, by the name of its kind.
struct Census : std::map<std::string, int> {
    static Census Take();

    /// The kinds of which there are more than `before`, and how many more.
    Census Excess(const Census& before) const;
    /// Such as "2 objects, 1 tweens".
    std::string Describe() const;
};

}  // namespace Headless
