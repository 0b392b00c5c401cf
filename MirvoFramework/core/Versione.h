#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace MirvoFramework {

/// A version number, compared part by part.
struct Versione {
    int majorVersion = 0;
    int minorVersion = 0;
    int hotfixVersion = 0;

    /// From "1.2.3". A missing part is 0; so is one that is no number, with a warning.
    explicit Versione(std::string_view stringa);

    /// Always with three parts.
    std::string ToString() const;
    void Stampa() const;
    size_t GetHashCode() const { return std::hash<std::string>{}(ToString()); }

    auto operator<=>(const Versione&) const = default;
};

}  // namespace MirvoFramework
