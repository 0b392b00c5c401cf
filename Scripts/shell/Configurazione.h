#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Scripts/shell/ImpostazioniBuild.h"
#include "Scripts/shell/promozione/GiocoMoreGames.h"

namespace Shell {

/// A configuration file that cannot be used. The message names the file and, if it can, the key.
struct ErroreConfigurazione : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that whoever ships the app may choose; examples/config.json shows every key.
struct Configurazione {
    ImpostazioniBuild impostazioniBuild;
    /// The maker's web server, as in "https://example.org". Empty means that there is none.
    std::string host;
    /// Where the support button writes to.
    std::string emailSupporto;
    /// The promoted apps, in order. The file names their pictures and clips from its own folder.
    std::vector<GiocoMoreGames> listaGiochi;
    /// The page of this app's trailer, and the one for devices set to Chinese.
    std::string linkTrailer;
    std::string linkTrailerCina;

    /// Reads a JSON file, in which every key is optional. Throws `ErroreConfigurazione`.
    static Configurazione Carica(const std::filesystem::path& file);
    /// What the shell's scenes are built from.
    static Configurazione& Corrente();
};

}  // namespace Shell
