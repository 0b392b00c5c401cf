#include "MirvoFramework/core/Testo.h"

namespace MirvoFramework {

std::string_view Testo::SenzaSpaziAiLati(std::string_view testo) {
    constexpr std::string_view spazi = " \t\r\n";
    const size_t inizio = testo.find_first_not_of(spazi);
    if (inizio == testo.npos) return {};
    return testo.substr(inizio, testo.find_last_not_of(spazi) - inizio + 1);
}

std::vector<std::string_view> Testo::Dividi(std::string_view testo, std::string_view separatore) {
    std::vector<std::string_view> parti;
    for (size_t fine; (fine = testo.find(separatore)) != testo.npos;) {
        parti.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine + separatore.size());
    }
    parti.push_back(testo);
    return parti;
}

}  // namespace MirvoFramework
