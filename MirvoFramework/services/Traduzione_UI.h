#pragma once

#include <optional>

#include "MirvoFramework/core/Scritta.h"
#include "MirvoFramework/core/Singleton.h"
#include "MirvoFramework/services/StringaTradotta.h"

namespace MirvoFramework {

/// Writes its object's text in the device's language, once, as it starts.
///
///     label.Owner().Add<Traduzione_UI>().assetTraduzione = StringaTradotta::Da("Send", "Invia");
class Traduzione_UI : public Component {
public:
    /// Keeps `lingua` as it is set.
    bool debug = false;
    Language lingua = Language::English;
    /// Takes the entries from `assetTraduzione` rather than from `listaTraduzioni`.
    bool usaStringaGlobale = true;
    std::optional<StringaTradotta> assetTraduzione;
    std::vector<Traduzione> listaTraduzioni;

    void Traduci();
    void CaricalistaTraduzioniDaAsset();
    /// A `resize` of 0 leaves the font size alone.
    void SetScritta(const std::string& testo, int resize);
    void PrendiReferences() { scritta = Scritta(Owner()); }
    /// Gives an empty list a blank English and a blank Italian entry.
    void PopolaLista();
    void CambiaValoreDebug();

private:
    void OnReset() override { PopolaLista(); }
    void OnStart() override;

    Scritta scritta;
};

/// Holds the language that a developer wants to try the scenes in.
class SimulaLinguaggio : public Singleton<SimulaLinguaggio> {
public:
    Language lingua = Language::English;
};

}  // namespace MirvoFramework
