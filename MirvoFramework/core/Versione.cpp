/*
 * Splits a version string at its dots and keeps the first three parts as numbers, which can be
 * written out or logged in the same form.
 */
#include "MirvoFramework/core/Versione.h"

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Testo.h"

namespace MirvoFramework {

using namespace Engine;

Versione::Versione(std::string_view stringa) {
    const auto parti = Testo::Dividi(stringa, ".");
    // "1.x" gives 1.0.0: the second part fails to parse and warns, while the third is absent and
    // returns 0 before the parse.
    const auto leggi = [&](size_t indice) {
        if (indice >= parti.size()) return 0;
        const std::optional<int> numero = Testo::Leggi<int>(parti[indice]);
        if (!numero)
            Log::Warning("VERSIONE: Devi nominare la versione dello script in formato 1.0.0");
        return numero.value_or(0);
    };
    majorVersion = leggi(0);
    minorVersion = leggi(1);
    hotfixVersion = leggi(2);
}

std::string Versione::ToString() const {
    return fmt::format("{}.{}.{}", majorVersion, minorVersion, hotfixVersion);
}

void Versione::Stampa() const {
    Log::Info("{}", ToString());
}

}  // namespace MirvoFramework
