// One keyed value as JSON. A record of your own needs the JSON library's `to_json` and `from_json`.
#pragma once

#include <nlohmann/json.hpp>

#include "MirvoFramework/core/Base64.h"
#include "MirvoFramework/core/Date.h"

namespace MirvoFramework {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JsonDateTime, value)

/// A value and the key that it is stored under.
template <class T>
struct PacchettoSalvataggio {
    std::string chiave;
    T valore{};

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PacchettoSalvataggio, chiave, valore)
};

/// `criptato` only turns the JSON into Base64; it hides nothing.
template <class T>
std::string ConvertiInStringa(const std::string& chiave, const T& valore, bool criptato = true) {
    const nlohmann::json pacchetto = PacchettoSalvataggio<T>{chiave, valore};
    const std::string testo =
        pacchetto.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return criptato ? ToBase64(testo) : testo;
}

/// Takes JSON, not Base64. An empty text gives the default of `T`, and any other that is not a
/// record holding a `T` gives none.
template <class T>
std::optional<T> ConvertiInOggetto(std::string_view stringa) {
    if (stringa.empty()) return T{};
    try {
        return nlohmann::json::parse(stringa).get<PacchettoSalvataggio<T>>().valore;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace MirvoFramework
