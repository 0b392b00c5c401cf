/*
 * Fills a label with the entry that suits the current language. On start the device's language
 * replaces `lingua` unless `debug` is set, then the label is found, the list is loaded and the
 * chosen entry is written.
 */
#include "MirvoFramework/services/Traduzione_UI.h"

namespace MirvoFramework {

void Traduzione_UI::OnStart() {
    if (!debug) lingua = Device::Current().SystemLanguage();
    Traduci();
}

void Traduzione_UI::Traduci() {
    PrendiReferences();
    // The list must be loaded before the search, which returns a pointer into it. If the asset is
    // not set, the component's own entries remain and are used.
    if (usaStringaGlobale) CaricalistaTraduzioniDaAsset();
    if (const Traduzione* scelta = CercaTraduzione(listaTraduzioni, lingua)) {
        SetScritta(scelta->testo, scelta->resize);
    }
}

void Traduzione_UI::CaricalistaTraduzioniDaAsset() {
    if (assetTraduzione) {
        listaTraduzioni = assetTraduzione->listaTraduzioni;
    } else {
        Log::Warning("TRADUZIONE {} non hai impostato l'asset di traduzione!", Owner().name);
    }
}

void Traduzione_UI::SetScritta(const std::string& testo, int resize) {
    scritta.SetText(testo);
    if (resize != 0) scritta.SetSize(resize);
}

void Traduzione_UI::PopolaLista() {
    if (listaTraduzioni.empty()) listaTraduzioni = StringaTradotta{}.listaTraduzioni;
}

// Changes only `lingua`; the label follows at the next `Traduci`.
void Traduzione_UI::CambiaValoreDebug() {
    lingua = debug ? Language::English : Device::Current().SystemLanguage();
}

}  // namespace MirvoFramework
