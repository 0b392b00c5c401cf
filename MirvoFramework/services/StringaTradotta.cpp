/*
 * Picks one entry of a translated text by language, either the device's or, in debug, the one set
 * on the text. An empty list yields an empty text with no resize.
 */
#include "MirvoFramework/services/StringaTradotta.h"

namespace MirvoFramework {

// The pointer leads into `traduzioni` and lasts only while that list is unchanged. With English
// and Italian entries, asking for a third language gives the English one.
const Traduzione* CercaTraduzione(const std::vector<Traduzione>& traduzioni, Language lingua) {
    for (const Traduzione& traduzione : traduzioni) {
        if (traduzione.lingua == lingua) return &traduzione;
    }
    return traduzioni.empty() ? nullptr : &traduzioni.front();
}

StringaTradotta StringaTradotta::Da(std::string inglese, std::string italiano) {
    return {{{Language::English, std::move(inglese)}, {Language::Italian, std::move(italiano)}}};
}

Traduzione StringaTradotta::Scelta() const {
    const Language voluta = debug ? lingua : Device::Current().SystemLanguage();
    const Traduzione* trovata = CercaTraduzione(listaTraduzioni, voluta);
    return trovata ? *trovata : Traduzione{};
}

}  // namespace MirvoFramework
