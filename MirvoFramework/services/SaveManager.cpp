/*
 * Maps each key to one small text file in a save folder, and writes, reads, tests and deletes
 * those files. Calls that take a key get their path from `FileDi`, which asks for the folder and
 * so sets the store up on first use. The folder and the user's folder it was chosen for are shared
 * by all calls, and a change of user sets the store up again in the default place. `Carica` must
 * go through `Esiste` before `Leggi`, which counts on a key that `FileDi` accepts.
 */
#include "MirvoFramework/services/SaveManager.h"

#include "Engine/platform/Asset.h"
#include "Engine/platform/Files.h"
#include "MirvoFramework/core/Piattaforma.h"

namespace MirvoFramework {
namespace fs = std::filesystem;
namespace {

fs::path percorso;
/// The user's folder when `percorso` was chosen. A run with another one starts uninitialised.
std::optional<fs::path> inizializzatoPer;

/// None for a key that would lead out of the save folder.
std::optional<fs::path> FileDi(const std::string& chiave, bool nomeFileCriptato) {
    const fs::path cartella = SaveManager::PrendiPercorsoSalvataggio();
    const std::string nome = nomeFileCriptato ? ToBase64(chiave, true) : chiave;
    // The explicit length keeps the null character in the set, where a plain literal would end
    // before it. A key of `..` needs no case here, since the extension makes it the file name
    // `...dat`.
    if (nome.find_first_of(std::string_view("/\\\0", 3)) != nome.npos) {
        Log::Warning("SaveManager: La chiave non può contenere un percorso!");
        return std::nullopt;
    }
    return cartella / (nome + SaveManager::estensione);
}

// False both when the removal fails and when there was nothing to remove; only a failure is
// logged.
bool Rimuovi(const fs::path& file) {
    std::error_code errore;
    const bool rimosso = fs::remove(file, errore);
    if (errore) Log::Warning("SaveManager: Impossibile cancellare {}", file.string());
    return rimosso;
}

}  // namespace

void SaveManager::Inizializza(TipoPercorsoSalvataggio percorsoSalvataggio,
                              const fs::path& percorsoManuale) {
    using enum TipoPercorsoSalvataggio;
    const fs::path base = percorsoSalvataggio == Manuale    ? percorsoManuale
                          : percorsoSalvataggio == Portable ? Asset::DataFolder()
                                                            : GetDataPath();
    percorso = base / cartellaSalvataggio;
    // A folder that cannot be made is reported by the first write.
    std::error_code ignorato;
    fs::create_directories(percorso, ignorato);
    SweepStaleDrafts(percorso);
    inizializzatoPer = Folders::Current().user;
    Log::Info("SaveManager: Inizializzato");
}

fs::path SaveManager::PrendiPercorsoSalvataggio() {
    // The empty optional differs from every folder, so the first call initialises too. This uses
    // the default arguments, so a `Manuale` or `Portable` choice does not outlast a change of
    // user.
    if (inizializzatoPer != Folders::Current().user) Inizializza();
    return percorso;
}

fs::path SaveManager::GetDataPath() {
    const fs::path& cartella = Folders::Current().user;
    if (IsAndroid()) {
        Log::Info("Got internal path: {}", cartella.string());
    } else {
        Log::Info("Using fallback path");
    }
    return cartella;
}

std::optional<std::string> SaveManager::Scrivi(const std::string& chiave, std::string contenuto,
                                               bool nomeFileCriptato) {
    const auto file = FileDi(chiave, nomeFileCriptato);
    // Without this check an empty plain key would be stored as `.dat`.
    if (chiave.empty()) {
        Log::Warning("SaveManager: La chiave non può essere vuota!");
        return std::nullopt;
    }
    if (!file || !WriteFileAtomically(*file, contenuto)) return std::nullopt;
    Log::Info("SaveManager: Salvato <{}>", chiave);
    return contenuto;
}

std::optional<std::string> SaveManager::Leggi(const std::string& chiave, bool valoreCriptato,
                                              bool nomeFileCriptato) {
    // `value()` throws for a key that `FileDi` refuses. `Carica` does not get here with one, as
    // `Esiste` is false for it.
    const auto testo = ReadFile(FileDi(chiave, nomeFileCriptato).value());
    return testo && valoreCriptato ? FromBase64(*testo) : testo;
}

bool SaveManager::Esiste(const std::string& chiave, bool criptato) {
    const auto file = FileDi(chiave, criptato);
    std::error_code ignorato;
    return file && fs::is_regular_file(*file, ignorato);
}

bool SaveManager::Cancella(const std::string& chiave, bool nomeFileCriptato) {
    // `Esiste` has to come first: it is false for a refused key, so the path dereferenced after it
    // is there.
    if (!Esiste(chiave, nomeFileCriptato) || !Rimuovi(*FileDi(chiave, nomeFileCriptato))) {
        return false;
    }
    Log::Info("SaveManager: Cancellato <{}>", chiave);
    return true;
}

void SaveManager::CancellaTutto() {
    std::error_code ignorato;
    bool tutti = true;
    for (const auto& voce : fs::directory_iterator(PrendiPercorsoSalvataggio(), ignorato)) {
        // `&=` does not short-circuit, so the remaining files are still tried after one fails.
        if (!voce.is_directory(ignorato)) tutti &= Rimuovi(voce.path());
    }
    if (tutti) Log::Info("SaveManager: Salvataggi cancellati");
}

}  // namespace MirvoFramework
