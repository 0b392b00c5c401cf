/*
 * Converts bytes to Base64 digits and back through a bit buffer: input is shifted in at the low
 * end and taken out from the top, with `quanti` counting the bits still waiting.
 */
#include "MirvoFramework/core/Base64.h"

#include <algorithm>
#include <cstdint>

namespace MirvoFramework {
namespace {

constexpr std::string_view alfabeto =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void Scambia(std::string& cifre, std::string_view da, std::string_view a) {
    for (size_t i = 0; i < da.size(); ++i) std::ranges::replace(cifre, da[i], a[i]);
}

}  // namespace

std::string ToBase64(std::string_view stringa, bool safeMode) {
    std::string risultato;
    uint32_t bit = 0;
    int quanti = 0;
    for (const unsigned char byte : stringa) {
        bit = bit << 8 | byte;
        for (quanti += 8; quanti >= 6; quanti -= 6) risultato += alfabeto[bit >> (quanti - 6) & 63];
    }
    // Leftover bits are padded with zeros on the right: "M" (01001101) gives 19, 'T', then 01
    // becomes 010000, 'Q', hence "TQ==".
    if (quanti > 0) risultato += alfabeto[bit << (6 - quanti) & 63];
    while (risultato.size() % 4 != 0) risultato += '=';
    if (safeMode) Scambia(risultato, "+/", "-_");
    return risultato;
}

std::optional<std::string> FromBase64(std::string_view stringa, bool safeMode) {
    std::string cifre(stringa);
    std::erase_if(cifre, [](unsigned char carattere) { return std::isspace(carattere); });
    if (cifre.size() % 4 != 0) return std::nullopt;
    // At most two '=' are dropped. A third stays, is not in the alphabet and makes the result
    // none.
    for (int i = 0; i < 2 && cifre.ends_with('='); ++i) cifre.pop_back();
    if (safeMode) Scambia(cifre, "-_", "+/");

    std::string risultato;
    uint32_t bit = 0;
    int quanti = 0;
    for (const char cifra : cifre) {
        const size_t valore = alfabeto.find(cifra);
        if (valore == alfabeto.npos) return std::nullopt;
        bit = bit << 6 | static_cast<uint32_t>(valore);
        quanti += 6;
        // The cast keeps the low eight bits. Bits left at the end are padding and are dropped.
        if (quanti >= 8) risultato += static_cast<char>(bit >> (quanti -= 8));
    }
    return risultato;
}

}  // namespace MirvoFramework
