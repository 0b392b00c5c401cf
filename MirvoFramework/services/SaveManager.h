// Values kept between runs, one small file for each key.
//
// Mind the defaults: `Salva` and `Carica` name the file after the plain key, while `Esiste` and
// `Cancella` look for its Base64.
#pragma once

#include <filesystem>

#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Serializzazione.h"

namespace MirvoFramework {

/// Where the save folder lies: in the user's folder, beside the app's data, or where the caller
/// says.
enum class TipoPercorsoSalvataggio { Automatico, Portable, Manuale };

class SaveManager {
public:
    static constexpr const char* cartellaSalvataggio = "saveData";
    static constexpr const char* estensione = ".dat";

    /// The other operations call this if nobody has; calling it again moves the store.
    static void Inizializza(
        TipoPercorsoSalvataggio percorsoSalvataggio = TipoPercorsoSalvataggio::Automatico,
        const std::filesystem::path& percorsoManuale = {});

    /// Returns the text written, or none, with a warning, if nothing was.
    template <class T>
    static std::optional<std::string> Salva(const std::string& chiave, const T& valore,
                                            bool valoreCriptato = true,
                                            bool nomeFileCriptato = false) {
        if constexpr (std::same_as<T, DateTime>) {
            Engine::Log::Warning(
                "SaveManager: Attento! Non salvare direttamente DateTime ma convertilo in long!");
            return Salva(chiave, JsonDateTime(valore), valoreCriptato, nomeFileCriptato);
        } else {
            return Scrivi(chiave, ConvertiInStringa(chiave, valore, valoreCriptato),
                          nomeFileCriptato);
        }
    }

    /// The default of `T` when there is no such file, and with a warning when it is damaged.
    template <class T>
    static T Carica(const std::string& chiave, bool valoreCriptato = true,
                    bool nomeFileCriptato = false) {
        if (!Esiste(chiave, nomeFileCriptato)) return {};
        const auto testo = Leggi(chiave, valoreCriptato, nomeFileCriptato);
        if (auto valore = testo ? ConvertiInOggetto<T>(*testo) : std::nullopt) {
            Engine::Log::Info("SaveManager: Caricato <{}>", chiave);
            return std::move(*valore);
        }
        Engine::Log::Warning("SaveManager: Impossibile leggere <{}>", chiave);
        return {};
    }

    static bool Esiste(const std::string& chiave, bool criptato = true);
    static bool Cancella(const std::string& chiave, bool nomeFileCriptato = true);
    /// Leaves sub-folders alone.
    static void CancellaTutto();

    static std::filesystem::path PrendiPercorsoSalvataggio();
    /// The app's private folder.
    static std::filesystem::path GetDataPath();

private:
    static std::optional<std::string> Scrivi(const std::string& chiave, std::string contenuto,
                                             bool nomeFileCriptato);
    static std::optional<std::string> Leggi(const std::string& chiave, bool valoreCriptato,
                                            bool nomeFileCriptato);
};

}  // namespace MirvoFramework
