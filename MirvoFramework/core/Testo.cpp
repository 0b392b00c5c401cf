/*
 * Cuts, joins and lowers texts byte by byte. The functions that trim or split return views into
 * the caller's text, which must outlive them; those that join or lower return new strings.
 */
#include "MirvoFramework/core/Testo.h"

namespace MirvoFramework {

bool Contains(std::string_view source, std::string_view parolaDaTrovare,
              TipoComparazione tipoComparazione) {
    if (tipoComparazione == TipoComparazione::Esatta)
        return source.find(parolaDaTrovare) != source.npos;
    // With both sides lowered, the default exact comparison finishes the work.
    return Contains(Testo::Minuscolo(source), Testo::Minuscolo(parolaDaTrovare));
}

std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal) {
    std::vector<std::string_view> parti;
    // Each pass trims both ends, then takes the part up to the next separator. With "-" as
    // separator and "/" as `newVal`, "--a--b-" gives the parts "a" and "b", and so "a/b".
    while (!(s = Testo::SenzaAiLati(s, separators)).empty()) {
        parti.push_back(s.substr(0, s.find_first_of(separators)));
        s.remove_prefix(parti.back().size());
    }
    return Testo::Unisci(parti, newVal);
}

std::string_view Testo::SenzaSpaziAiLati(std::string_view testo) {
    return SenzaAiLati(testo, " \t\r\n");
}

std::string_view Testo::SenzaAiLati(std::string_view testo, std::string_view caratteri) {
    const size_t inizio = testo.find_first_not_of(caratteri);
    // Nothing is left to keep, and `substr` would throw if it were given `npos` as its start.
    if (inizio == testo.npos) return {};
    return testo.substr(inizio, testo.find_last_not_of(caratteri) - inizio + 1);
}

std::vector<std::string_view> Testo::Dividi(std::string_view testo, std::string_view separatore) {
    std::vector<std::string_view> parti;
    // Splitting "a,,b" at "," gives "a", an empty part and "b". The separator needs at least one
    // character, since each pass moves on by its length.
    for (size_t fine; (fine = testo.find(separatore)) != testo.npos;) {
        parti.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine + separatore.size());
    }
    parti.push_back(testo);
    return parti;
}

std::string Testo::Unisci(const std::vector<std::string_view>& parti, std::string_view separatore) {
    std::string unito;
    for (size_t i = 0; i < parti.size(); ++i)
        unito.append(i > 0 ? separatore : "").append(parti[i]);
    return unito;
}

std::string Testo::Minuscolo(std::string_view testo) {
    std::string minuscolo;
    unsigned char precedente = 0;
    for (const unsigned char byte : testo) {
        // From À to Þ, but for the multiplication sign. Like A to Z, each is 32 below its small
        // one.
        const bool accentata = precedente == 0xC3 && byte <= 0x9E && byte != 0x97;
        // The lead byte 0xC3 stays and only the second one moves: È is C3 88 and becomes C3 A8, è.
        // The length in bytes never changes.
        minuscolo +=
            static_cast<char>(accentata || (byte >= 'A' && byte <= 'Z') ? byte + 32 : byte);
        precedente = byte;
    }
    return minuscolo;
}

}  // namespace MirvoFramework
