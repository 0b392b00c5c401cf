#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MirvoFramework/core/Singleton.h"
#include "Scripts/shell/ImpostazioniBuild.h"

namespace Engine {
class UiText;
}
namespace MirvoFramework {
struct StringaTradotta;
}

namespace Shell {

using namespace MirvoFramework;

class BarraOpzioni;
class CrossPromotion;
class GestoreMenu;
class ShareMio;

/// The heart of the app: keeps the player's settings, opens toys and brings the hub back.
///
/// A toy may also run without it, so toys ask `Controller::IsCreato()` first.
class Controller : public Singleton<Controller> {
public:
    /// What `CreaScena` takes to mean the hub.
    static constexpr const char* nomeMenu = "MENU";

    /// What the `IsBuild` questions test; everything else reads that of `impostazioniBuild`.
    TipoBuild tipoBuild = TipoBuild::Normale;
    ImpostazioniBuild impostazioniBuild;

    /// Launches of the app, this one included once start-up has run.
    int accensioni = 0;
    /// The answer to the rating prompt in this run: 1 rated, 2 declined.
    int rated = 0;
    bool volume = false;
    bool vibrazione = false;
    bool visualizzaTocchi = false;
    /// Starts in 0..9 and grows by one with every toy opened. Toys take it modulo their variants.
    int seedRandom = 0;

    Handle<ShareMio> shareScript;
    Handle<BarraOpzioni> barraOpzioni;
    Handle<GestoreMenu> gestoreMenu;
    Handle<CrossPromotion> crossPromotion;
    Handle<Object> menu;
    /// The open toy; none in the hub.
    Handle<Object> scenaAttiva;
    /// The root of the options bar, shown only over a toy.
    Handle<Object> opzioni;
    Handle<Object> loader;
    /// Swallows touches while a toy is being opened.
    Handle<Object> intercettatore;
    Handle<Object> suggestionObj;
    Handle<Object> ratePrompt;
    Handle<Object> toastExit;
    Handle<Object> toast;
    Handle<UiText> toast_scritta;
    Handle<Object> visualizzatoreTocco;

    std::vector<std::string> listaNomiGiochiFree;
    std::vector<std::string> listaNomiGiochiQuiet;

    /// Scaled seconds between interstitials, and how many a run may ask for.
    float sogliaInterstitialAd = 180;
    int adInterstitialMassimiPerSessione = 4;
    int adInterstitialMostrati = 0;
    float timerInterstitialAd = 0;
    bool devoMostrareInterstitialAd = false;

    /// From an accepted `CreaScena` until its toy exists.
    bool isCambiandoScena = false;

    /// Opens the toy of that name behind the loader, or with "MENU" returns to the hub at once.
    /// Ignored while a change is running.
    void CreaScena(const std::string& scenaString);
    /// Opens the next toy of a shuffled order that covers them all.
    void RandomGame();
    void PrendiListaNomiGiochi();
    /// Whether the hub or a toy is in view, with nothing of the loader over it.
    bool IsPronto() const;

    /// Each sets its switch, or toggles it when given no value, and stores it.
    void CambiaVolume(std::optional<bool> impostaValore = {});
    void CambiaVibrazione(std::optional<bool> impostaValore = {});
    void CambiaVisualizzazioneTocchi(std::optional<bool> impostaValore = {});

    /// Hands a picture of the screen to the system's share sheet.
    void Share();
    void MostraToast(const StringaTradotta& stringa);
    void MostraMoreGames();
    void MostraAppTransparencyPopup() {}
    void CompariToastChiudi();
    void Valuta();
    void NonValutare();
    void ShowInterstitialAd();
    void Esci();

    bool IsBuildNormale() const { return tipoBuild == TipoBuild::Normale; }
    bool IsBuildEducation() const { return tipoBuild == TipoBuild::Education; }
    bool IsBuildStorvia() const { return tipoBuild == TipoBuild::Storvia; }
    bool IsBuildGovernoCinese() const { return tipoBuild == TipoBuild::GovernoCinese; }
    bool IsBuildOmbrix() const { return tipoBuild == TipoBuild::Ombrix; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool pause) override;

    Routine Avvio();
    void NascondiLoaderIniziale();
    void LeggiInterruttori();
    void ChiediValutazione();

    void TastoIndietro();
    void LoaderApparso(const std::string& nome);
    void TornaAlMenu();
    void LiberaMemoria();

    /// The random order, and the place in it of the next toy.
    std::vector<std::string> listaGiochiDisponibili;
    size_t giocoEstratto = 0;
    /// The roots from before the open toy; any others are what it has left lying about.
    std::vector<Handle<Object>> radiciDellaShell;
};

}  // namespace Shell
