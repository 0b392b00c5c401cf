// The controller's way between the hub and the toys.
#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Device.h"
#include "Engine/platform/Runtime.h"
#include "Engine/render/Graphics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AdManager.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/shell/BarraOpzioni.h"
#include "Scripts/shell/Catalogo.h"
#include "Scripts/shell/Controller.h"
#include "Scripts/shell/StorviaManager.h"
#include "Scripts/shell/promozione/MoreGames.h"

namespace Shell {
namespace {

/// Undoes whatever a toy may have set for the whole engine.
void RipristinaMotore() {
    Input::SetMultiTouch(true);
    Time::SetScale(1);
    Time::SetPhysicsStep(0.02f);
    Physics::SetGravity(Physics::defaultGravity);
    Physics::ResetLayers();
    Physics2D::SetGravity(Physics2D::defaultGravity);
    Physics2D::ResetLayers();

    AudioManager& audio = *AudioManager::Instance();
    audio.limitaSuoniContemporanei = true;
    audio.maxSuoniContemporanei = 6;
    for (const Handle<SoundSource>& canale : audio.canali) canale->Stop();
}

}  // namespace

void Controller::OnFrame() {
    if (impostazioniBuild.interstitialAdAttivi) {
        // The timer stops once past the threshold and the flag waits for TornaAlMenu, so the
        // advert is asked for on the return to the hub and not in the middle of a toy.
        if (timerInterstitialAd > sogliaInterstitialAd) {
            devoMostrareInterstitialAd = true;
        } else {
            timerInterstitialAd += Time::Delta();
        }
    }
    if (!isCambiandoScena && Input::Keyboard(Key::Back).pressed) TastoIndietro();
}

void Controller::TastoIndietro() {
    // The overlay closes itself on the same press.
    if (MoreGames::IsAttivo()) return;
    // An inactive menu means that a toy is open. In the hub, Back first closes suggestionObj, then
    // shows the exit notice, and quits only if pressed while that notice is up.
    if (!menu->IsActiveSelf()) {
        CreaScena(nomeMenu);
    } else if (suggestionObj && suggestionObj->IsActiveSelf()) {
        suggestionObj->SetActive(false);
    } else if (toastExit->IsActiveSelf()) {
        Esci();
    } else {
        CompariToastChiudi();
    }
}

void Controller::CreaScena(const std::string& scenaString) {
    // Tests and sets the flag in one step, so a second call during a change ends here.
    // LoaderApparso or TornaAlMenu clears it.
    if (std::exchange(isCambiandoScena, true)) return;
    intercettatore->SetActive(true);
    barraOpzioni->Disattiva();
    VibrationManager::Instance()->VibraMedium(true, 0);
    if (scenaString == nomeMenu) return TornaAlMenu();

    ++seedRandom;
    // Captures the name by value because it is used after this call has returned, when the
    // caller's string may be gone.
    const auto apri = [this, scenaString] { LoaderApparso(scenaString); };
    MirvoTween::DelayedCall(
        Owner(), [this, apri] { Appari(*loader, apri); }, 0.1f);
    Device::Current().SendAnalytics("gioco_" + scenaString);
}

void Controller::LoaderApparso(const std::string& nome) {
    LiberaMemoria();
    opzioni->SetActive(true);
    menu->SetActive(false);
    // Taken after LiberaMemoria has removed the old roots and before the toy is built. A later
    // snapshot would count loose roots made by the toy as the shell's, and they would stay behind.
    radiciDellaShell = Scene::Roots();
    Log::Guard(nome, [&] { scenaAttiva = Resource::Instantiate(Catalogo::Percorso(nome)); });
    if (!scenaAttiva) {
        Log::Warning("CONTROLLER: Non riesco ad aprire il gioco {}", nome);
        // A failed opening falls back to the hub and still goes on below, so that the loader is
        // taken away.
        TornaAlMenu();
    }
    if (scenaAttiva) Graphics::Prepare(*scenaAttiva);
    // The flag is read when the loader has gone, not now: if another change has begun meanwhile,
    // the interceptor must stay up for it.
    Scompari(*loader, [this] { intercettatore->SetActive(isCambiandoScena); });
    isCambiandoScena = false;
}

void Controller::TornaAlMenu() {
    // The toy goes first, so that nothing it does on its way out outlasts the rest.
    LiberaMemoria();
    RipristinaMotore();
    MirvoTween::CancellaTweenCompletati();
    menu->SetActive(true);
    opzioni->SetActive(false);
    intercettatore->SetActive(false);
    isCambiandoScena = false;

    // Comes last, with the hub back in place. Timer and flag start over even if ShowInterstitialAd
    // then refuses because the run's limit is reached.
    if (impostazioniBuild.interstitialAdAttivi && devoMostrareInterstitialAd) {
        timerInterstitialAd = 0;
        devoMostrareInterstitialAd = false;
        ShowInterstitialAd();
    }
}

void Controller::LiberaMemoria() {
    Runtime::ReleaseMemory();
    if (scenaAttiva) scenaAttiva->Destroy();
    // An empty list means that no snapshot has been taken since the last clean-up. Without this
    // return no root would match it, and the shell's own would be destroyed.
    if (radiciDellaShell.empty()) return;
    for (const Handle<Object>& radice : Scene::Roots()) {
        if (!Scene::IsKeptAcrossLoads(*radice) && std::ranges::count(radiciDellaShell, radice) == 0)
            radice->Destroy();
    }
    radiciDellaShell.clear();
}

bool Controller::IsPronto() const {
    return !isCambiandoScena && !loader->IsActiveSelf() && !intercettatore->IsActiveSelf();
}

void Controller::RandomGame() {
    std::vector<std::string>& ordine = listaGiochiDisponibili;
    if (ordine.empty()) {
        ordine = listaNomiGiochiFree;
        ordine.insert(ordine.end(), listaNomiGiochiQuiet.begin(), listaNomiGiochiQuiet.end());
        Mischia(ordine);
    }
    // With three toys the places run 0, 1, 2 and then 0 again, in the same shuffled order. The
    // test for an empty order also keeps the modulo from dividing by zero.
    if (!ordine.empty()) CreaScena(ordine[giocoEstratto++ % ordine.size()]);
}

void Controller::PrendiListaNomiGiochi() {
    // Cleared first, so that a repeated call doesn't double the names.
    listaNomiGiochiFree.clear();
    listaNomiGiochiQuiet.clear();
    for (const Giocattolo* gioco : Catalogo::Giocattoli())
        (gioco->IsQuiet() ? listaNomiGiochiQuiet : listaNomiGiochiFree)
            .push_back(gioco->scheda.nome);
}

void Controller::ShowInterstitialAd() {
    if (adInterstitialMostrati >= adInterstitialMassimiPerSessione) return;
    if (impostazioniBuild.adNetwork == TipoAdNetwork::StorviaAds) {
        StorviaManager::Instance()->ShowAd();
    } else if (impostazioniBuild.adNetwork == TipoAdNetwork::Ads) {
        AdManager::Instance()->ShowAd();
    }
    // Counts the calls that pass the limit, whether or not an advert came up.
    ++adInterstitialMostrati;
}

void Controller::CompariToastChiudi() {
    toastExit->SetActive(true);
}

void Controller::Esci() {
    if (impostazioniBuild.tipoBuild == TipoBuild::Storvia) StorviaManager::Instance()->Logout();
    Runtime::RequestQuit();
}

}  // namespace Shell
