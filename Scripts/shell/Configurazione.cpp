/*
 * Turns a JSON file into a checked Configurazione. Analizza parses the text, and a Lettore then
 * removes each value from its copy of the object as it reads it, so that Finisci can refuse a key
 * that is left over. Each promoted app gets a Lettore of its own, which LeggiGioco empties in the
 * same way. A wrong type, an unknown name or a leftover key ends the load with
 * ErroreConfigurazione, so no half-read result reaches the caller.
 */
#include "Scripts/shell/Configurazione.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <span>

#include "Engine/platform/Files.h"
#include "Engine/platform/Json.h"

namespace Shell {
namespace {

using Json = nlohmann::json;

/// Whether an address names this machine's loopback: 127.0.0.0/8, localhost or [::1]. Only there
/// may suggestions travel in the clear, since they never leave the machine.
bool IsLoopback(std::string_view address) {
    // The address must contain "://"; Carica makes sure of it by testing for the scheme first.
    address.remove_prefix(address.find("://") + 3);
    address = address.substr(0, address.find_first_of("/?#"));
    if (address.starts_with("[")) {
        // Five is the length of [::1], and the min keeps substr from throwing on a shorter address
        // such as a lone bracket. After the closing bracket only a port may follow.
        const std::string_view port = address.substr(std::min(address.size(), size_t{5}));
        return address.starts_with("[::1]") && (port.empty() || port.starts_with(':'));
    }
    address = address.substr(0, address.find(':'));
    if (address == "localhost") return true;
    // Four numbers from 0 to 255, the first of them 127.
    int parts = 0;
    for (std::string_view rest = address; parts < 4; ++parts) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        int number = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (error != std::errc() || end != part.data() + part.size() || number > 255 ||
            (parts == 0 && number != 127))
            return false;
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        if (rest.empty()) return parts == 3 && address.back() != '.';
    }
    return false;
}

/// Takes the values out of one JSON object, so that what is left over is known to be a mistake.
class Lettore {
public:
    /// `luogo` begins every message: the file, and the way to the object inside it.
    Lettore(Json oggetto, std::string luogo) : resto(std::move(oggetto)), luogo(std::move(luogo)) {
        if (!resto.is_object()) throw ErroreConfigurazione(this->luogo + ": expected an object");
    }

    void Leggi(const char* chiave, bool& valore) {
        if (const auto letto = Prendi(chiave, &Json::is_boolean, "true or false")) valore = *letto;
    }
    void Leggi(const char* chiave, std::string& valore) {
        if (const auto letto = Prendi(chiave, &Json::is_string, "a text")) valore = *letto;
    }
    void Leggi(const char* chiave, int& valore) {
        const auto letto = Prendi(chiave, &Json::is_number_unsigned, "a whole number from 0 up");
        // Compared as 64 bits before narrowing, so 3000000000 becomes 2147483647 instead of
        // wrapping.
        if (letto) valore = std::min<uint64_t>(letto->get<uint64_t>(), INT32_MAX);
    }
    void Leggi(const char* chiave, std::vector<std::string>& valori) {
        for (const Json& voce : Elenco(chiave)) {
            if (!voce.is_string()) Rifiuta(chiave, "must be a list of texts");
            valori.push_back(voce.get<std::string>());
        }
    }
    /// The name of a file that must exist, taken from `cartella`.
    void Leggi(const char* chiave, std::filesystem::path& file,
               const std::filesystem::path& cartella) {
        std::string nome;
        Leggi(chiave, nome);
        if (nome.empty()) return;
        file = cartella / nome;
        // With an error code the test doesn't throw, so a path that can't be examined is refused
        // under its key like a missing file.
        std::error_code errore;
        if (!std::filesystem::is_regular_file(file, errore)) Rifiuta(chiave, "names no file");
    }
    template <class Enum>
    void Leggi(const char* chiave, Enum& valore, std::span<const char* const> nomi) {
        const std::string atteso = fmt::format("one of {}", fmt::join(nomi, ", "));
        const auto letto = Prendi(chiave, &Json::is_string, atteso);
        if (!letto) return;
        const auto nome = std::ranges::find(nomi, letto->template get<std::string>());
        if (nome == nomi.end()) Rifiuta(chiave, "must be " + atteso);
        // The position in the list becomes the enum's value, so the names must stand in the order
        // of the enumerators, counted from 0: the third name gives 2.
        valore = static_cast<Enum>(nome - nomi.begin());
    }

    /// Empty if the key is missing.
    Json Elenco(const char* chiave) {
        const auto letto = Prendi(chiave, &Json::is_array, "a list");
        return letto ? *letto : Json::array();
    }

    void Finisci() const {
        if (!resto.empty()) Rifiuta(resto.begin().key(), "is not a known key");
    }
    [[noreturn]] void Rifiuta(std::string_view chiave, std::string_view motivo) const {
        throw ErroreConfigurazione(fmt::format("{}: \"{}\" {}", luogo, chiave, motivo));
    }

private:
    std::optional<Json> Prendi(const char* chiave, bool (Json::*isValido)() const noexcept,
                               const std::string& atteso) {
        if (!resto.contains(chiave)) return {};
        // Copied before the erase, which destroys the original. Only a missing key returns empty;
        // a null value is present but of the wrong type, so it is refused.
        const Json valore = resto[chiave];
        resto.erase(chiave);
        if (!(valore.*isValido)()) Rifiuta(chiave, "must be " + atteso);
        return std::optional<Json>(std::in_place, valore);
    }

    Json resto;
    std::string luogo;
};

Json Analizza(const std::filesystem::path& file) {
    const std::optional<std::string> testo = Engine::ReadFile(file);
    if (!testo) throw ErroreConfigurazione(file.string() + ": cannot be read");
    try {
        return Engine::ParseJson(*testo);
    } catch (const Engine::JsonTooDeep& errore) {
        // The space belongs to the key, so that a message without one still has a single space
        // after the colon.
        const std::string chiave = errore.key.empty() ? "" : fmt::format(" \"{}\"", errore.key);
        throw ErroreConfigurazione(fmt::format("{}:{} {}", file.string(), chiave, errore.what()));
    } catch (const Json::exception& errore) {
        throw ErroreConfigurazione(file.string() + ": " + errore.what());
    }
}

GiocoMoreGames LeggiGioco(Lettore lettore, const std::filesystem::path& cartella) {
    GiocoMoreGames gioco;
    lettore.Leggi("titoloGioco", gioco.titoloGioco);
    lettore.Leggi("bundleId", gioco.bundleId);
    lettore.Leggi("videoClip", gioco.videoClip, cartella);
    lettore.Leggi("urlVideoClip", gioco.urlVideoClip);
    lettore.Leggi("thumbnail", gioco.thumbnail, cartella);
    lettore.Leggi("linkAndroid", gioco.linkAndroid);
    lettore.Leggi("linkIOS", gioco.linkIOS);
    lettore.Leggi("chiavePlayerPrefs", gioco.chiavePlayerPrefs);
    // Tests the value and not the key's presence, so an empty text is refused as well.
    if (gioco.chiavePlayerPrefs.empty()) lettore.Rifiuta("chiavePlayerPrefs", "must be given");
    lettore.Leggi("ramMinima", gioco.ramMinima);
    lettore.Leggi("apiEscluse", gioco.apiEscluse);
    lettore.Finisci();
    return gioco;
}

}  // namespace

Configurazione Configurazione::Carica(const std::filesystem::path& file) {
    Configurazione letta;
    Lettore lettore(Analizza(file), file.string());

    ImpostazioniBuild& build = letta.impostazioniBuild;
    lettore.Leggi("tipoBuild", build.tipoBuild, nomiTipoBuild);
    lettore.Leggi("adNetwork", build.adNetwork, nomiTipoAdNetwork);
    lettore.Leggi("interstitialAdAttivi", build.interstitialAdAttivi);
    lettore.Leggi("valutazioneAttiva", build.valutazioneAttiva);
    lettore.Leggi("crossPromotionAttiva", build.crossPromotionAttiva);
    // Called once all five build settings are in, so that it sees them together.
    build.Valida();

    lettore.Leggi("host", letta.host);
    if (!letta.host.empty() && !letta.host.starts_with("https://") &&
        !(letta.host.starts_with("http://") && IsLoopback(letta.host)))
        lettore.Rifiuta("host", "must begin with https://, or http:// on this machine's loopback");
    lettore.Leggi("emailSupporto", letta.emailSupporto);

    for (const Json& voce : lettore.Elenco("listaGiochi")) {
        // The size before the push is the index of this entry, so errors in the third app name
        // listaGiochi[2].
        const std::string luogo =
            fmt::format("{}: listaGiochi[{}]", file.string(), letta.listaGiochi.size());
        letta.listaGiochi.push_back(LeggiGioco(Lettore(voce, luogo), file.parent_path()));
    }
    lettore.Leggi("linkTrailer", letta.linkTrailer);
    lettore.Leggi("linkTrailerCina", letta.linkTrailerCina);

    // Has to follow the last read: a key that is still to be read would be refused as unknown.
    lettore.Finisci();
    return letta;
}

// Starts out with default values and is shared by reference; Carica returns a separate object and
// leaves this one alone.
Configurazione& Configurazione::Corrente() {
    static Configurazione corrente;
    return corrente;
}

}  // namespace Shell
