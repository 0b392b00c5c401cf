// How the app begins.
#pragma once

#include "Scripts/shell/Configurazione.h"

namespace Shell {

/// The scene that holds the hub and, one at a time, the toys.
inline constexpr const char* scenaPrincipale = "Main";
/// The scene that the store build boots from.
inline constexpr const char* scenaSplash = "Splash";
/// The app's version, as in "1.0.0".
const char* VersioneApp();

/// Makes `configurazione` the current one and loads its boot scene, which goes on to "Main". The
/// hub takes touches about three seconds later; the store build shows its splash first.
void Avvia(Configurazione configurazione = {});

}  // namespace Shell
