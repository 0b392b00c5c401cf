/*
 * Finds character boundaries by skipping continuation bytes, those of the form 10xxxxxx, and
 * decodes from the lead byte.
 */
#include "Engine/ui/Utf8.h"

#include <bit>
#include <cstdint>

namespace Engine::Utf8 {
namespace {

bool Continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

size_t Next(std::string_view text, size_t index) {
    if (index >= text.size()) return text.size();
    while (++index < text.size() && Continues(text[index])) continue;
    return index;
}

size_t Previous(std::string_view text, size_t index) {
    while (index > 0 && Continues(text[--index])) continue;
    return index;
}

char32_t Decode(std::string_view text, size_t index) {
    const auto lead = static_cast<uint8_t>(text[index]);
    // The lead byte's leading ones give the length: none for ASCII, while a single one marks a
    // continuation byte.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    // Comparing with `Next` catches both missing and surplus continuation bytes.
    if (length < 2 || length > 4 || index + length != Next(text, index)) return '?';
    // For E2 82 AC the mask is 0F, leaving 2; adding six bits twice gives 20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[index + i] & 0x3F);
    return code;
}

int Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i = Next(text, i)) ++count;
    return count;
}

}  // namespace Engine::Utf8
