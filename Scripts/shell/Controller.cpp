// Start-up and the player's settings. ControllerScene.cpp opens and closes the toys.
#include "Scripts/shell/Controller.h"

#include <climits>

#include "Engine/animation/Animate.h"
#include "Engine/audio/Audio.h"
#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/platform/Device.h"
#include "Engine/platform/Settings.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Piattaforma.h"
#include "MirvoFramework/services/StringaTradotta.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/shell/Avvio.h"
#include "Scripts/shell/BarraOpzioni.h"
#include "Scripts/shell/ShareMio.h"
#include "Scripts/shell/StorviaManager.h"
#include "Scripts/shell/hub/GestoreMenu.h"
#include "Scripts/shell/promozione/CrossPromotion.h"
#include "Scripts/shell/promozione/MoreGames.h"

namespace Shell {
namespace {

// Compared with <=, so the sixth launch is still too early and the seventh is the first that may
// ask.
constexpr int accensioniPrimaDiValutare = 6;

void PreparaSchermo() {
    Device::Current().KeepAwake(true);
    Time::SetTargetFrameRate(Device::Current().RefreshRate());
}

}  // namespace

void Controller::OnCreate() {
    Singleton::OnCreate();
    // After the base call this object may be marked for destruction; going on would stop the
    // running animations and bring up the loader on behalf of an object about to vanish.
    if (Owner().IsBeingDestroyed()) return;
    Animate::StopAll();
    loader->SetActive(true);
    PreparaSchermo();
}

void Controller::OnStart() {
    Run(Avvio());
}

void Controller::OnPause(bool pause) {
    if (pause) return;
    // Going into the pause does nothing; on the return the canvases are refitted one frame later.
    After(NextFrame(), [] {
        for (const Handle<Canvas>& canvas : Canvas::All()) canvas->Fit();
    });
}

// Runs from OnStart, in an order that counts: the switches are read before the bar is given them,
// and the launch count is raised before ChiediValutazione and the cross-promotion use it.
Routine Controller::Avvio() {
    co_await RealSeconds(1);
    PreparaSchermo();
    Input::SetMultiTouch(true);
    Log::Info("Modalità :{}", nomiTipoBuild[static_cast<int>(impostazioniBuild.tipoBuild)]);

    LeggiInterruttori();
    barraOpzioni->Inizializza(*this);
    // A count that has reached the largest stays there.
    accensioni = std::min(Settings::GetInt("accensioni", accensioni), INT_MAX - 1) + 1;
    Settings::SetInt("accensioni", accensioni);
    if (impostazioniBuild.tipoBuild == TipoBuild::Storvia)
        StorviaManager::Instance()->Inizializza();

    MirvoTween::DelayedCall(
        Owner(), [this] { NascondiLoaderIniziale(); }, 1);
    ChiediValutazione();
    Settings::SetString("versioneApp", VersioneApp());
    seedRandom = Random().Range(0, 10);

    if (impostazioniBuild.crossPromotionAttiva) {
        gestoreMenu->AttivaScaffaleCrossPromotion();
        MirvoTween::DelayedCall(
            Owner(), [this] { crossPromotion->MostraAppCrossPromotion(accensioni); }, 1);
    }
}

void Controller::NascondiLoaderIniziale() {
    // A toy that is being opened needs the loader, and will hide it itself.
    if (!isCambiandoScena) Scompari(loader);
}

void Controller::LeggiInterruttori() {
    // Missing, a switch is off; of another type, it takes its first-launch value with a warning.
    const auto interruttore = [](const char* chiave, bool predefinito) {
        // Of the whole numbers only 1 counts as on, which is what the Cambia methods store for
        // true.
        return Settings::Has(chiave) && Settings::GetInt(chiave, predefinito) == 1;
    };
    // The volume key marks an earlier launch, and CambiaVolume writes it. Calling that before this
    // read would make a first launch look like a later one, and vibration, still without a key,
    // would come out off.
    const bool primoAvvio = !Settings::Has("volume");
    volume = primoAvvio || interruttore("volume", true);
    vibrazione = primoAvvio || interruttore("vibrazione", true);
    visualizzaTocchi = !primoAvvio && interruttore("visualizzaTocchi", false);
}

void Controller::MostraMoreGames() {
    MoreGames::Istanzia();
}

void Controller::CambiaVolume(std::optional<bool> impostaValore) {
    // Passing the current value changes no switch but still applies it to the bar, the sound and
    // the settings.
    volume = impostaValore.value_or(!volume);
    barraOpzioni->SetIconaAccesa(TipoIconaBarraOpzioni::Suono, volume);
    Audio::SetListenerVolume(volume ? 1 : 0);
    Settings::SetInt("volume", volume);
}

void Controller::CambiaVibrazione(std::optional<bool> impostaValore) {
    vibrazione = impostaValore.value_or(!vibrazione);
    barraOpzioni->SetIconaAccesa(TipoIconaBarraOpzioni::Vibrazione, vibrazione);
    VibrationManager::Instance()->vibrazioneAttiva = vibrazione;
    Settings::SetInt("vibrazione", vibrazione);
}

void Controller::CambiaVisualizzazioneTocchi(std::optional<bool> impostaValore) {
    visualizzaTocchi = impostaValore.value_or(!visualizzaTocchi);
    barraOpzioni->SetIconaAccesa(TipoIconaBarraOpzioni::VisualizzatoreTocchi, visualizzaTocchi);
    // Creates the viewer only if none exists and removes it only if one does, so setting the same
    // value twice neither doubles it nor uses an empty handle.
    if (visualizzaTocchi && !visualizzatoreTocco) {
        visualizzatoreTocco = Resource::Instantiate("Prefab/VisualizzatoreTocco");
        // LiberaMemoria destroys the roots that a toy leaves behind but spares kept ones, so the
        // viewer survives a change of toy.
        Scene::KeepAcrossLoads(*visualizzatoreTocco);
    } else if (!visualizzaTocchi && visualizzatoreTocco) {
        // Empties the member first, so that it doesn't go on referring to an object being
        // destroyed.
        std::exchange(visualizzatoreTocco, {})->Destroy();
    }
    Settings::SetInt("visualizzaTocchi", visualizzaTocchi);
}

void Controller::ChiediValutazione() {
    if (!impostazioniBuild.valutazioneAttiva || Settings::Has("rated") ||
        accensioni <= accensioniPrimaDiValutare)
        return;
    // Such phones have no store for the link to open.
    const Device& device = Device::Current();
    // This return stores nothing, so the prompt can still come on a later launch in another
    // language.
    if (device.profile.system == PlatformProfile::System::Android &&
        IsChinese(device.SystemLanguage()))
        return;
    ratePrompt->SetActive(true);
    // The key's presence is what stops the next prompt, so 0 is stored as soon as it is shown: a
    // player who ignores it isn't asked again. Valuta and NonValutare replace it with 1 or 2.
    Settings::SetInt("rated", 0);
}

void Controller::Valuta() {
    Device::Current().OpenUrl("market://details?id=com.Dastrel.Calmora");
    rated = 1;
    Settings::SetInt("rated", rated);
}

void Controller::NonValutare() {
    rated = 2;
    Settings::SetInt("rated", rated);
}

void Controller::Share() {
    shareScript->Share();
}

void Controller::MostraToast(const StringaTradotta& stringa) {
    toast_scritta->text = stringa.GetStringaTradotta();
    // Off first, so that a new text gets its whole time.
    toast->SetActive(false).SetActive(true);
}

}  // namespace Shell
