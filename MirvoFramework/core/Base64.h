// Base64 of texts. Safe mode uses '-' and '_' for '+' and '/', to suit addresses and file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MirvoFramework {

std::string ToBase64(std::string_view stringa, bool safeMode = false);
/// None when `stringa` is not Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view stringa, bool safeMode = false);

}  // namespace MirvoFramework
