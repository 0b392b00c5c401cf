// Stepping through UTF-8 by whole characters.
#pragma once

#include <string_view>

namespace Engine::Utf8 {

/// The byte at which the character after, or before, the one at `index` begins.
size_t Next(std::string_view text, size_t index);
size_t Previous(std::string_view text, size_t index);
/// The character that begins at `index`; '?' if its bytes are malformed.
char32_t Decode(std::string_view text, size_t index);
int Length(std::string_view text);

}  // namespace Engine::Utf8
