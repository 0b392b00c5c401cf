/*
 * Brings the device's advertising service up a moment after start-up and shows videos through it
 * while the session limit lasts. Both the delayed routine and `ShowAd` go through `Inizializza`,
 * which leaves a service that is already initialised alone, so their order does not matter to it.
 */
#include "MirvoFramework/services/AdManager.h"

#include "Engine/platform/Device.h"
#include "MirvoFramework/core/Piattaforma.h"

namespace MirvoFramework {

void AdManager::OnStart() {
    Run(InizializzaInRitardo());
}

Routine AdManager::InizializzaInRitardo() {
    co_await Seconds(delayInizializzazione);
    eventoPreInizializzazione();
    co_await NextFrame();
    Inizializza();
    if (Advertising* servizio = Device::Current().Ads()) {
        servizio->onError.Listen(
            *this, [](const std::string& messaggio) { Log::Warning("ADS: {}", messaggio); });
    }
}

void AdManager::Inizializza() {
    Advertising* servizio = Device::Current().Ads();
    if (!servizio || servizio->IsInitialized()) return;
    servizio->Initialize(IsIOS() ? gameIdApple : gameIdAndroid, testMode);
    Log::Info("ADS: Inizializzato!");
}

bool AdManager::CheckAd() const {
    const Advertising* servizio = Device::Current().Ads();
    return !adRimossi && !simulaConnessioneAssente && servizio && servizio->IsReady() &&
           adMostrati < adMassimiInUnaSessione;
}

void AdManager::ShowAd() {
    Inizializza();
    if (!CheckAd()) return;
    // Counted before the call, whatever comes of it: with a limit of 5, the sixth request already
    // fails in `CheckAd`.
    ++adMostrati;
    Device::Current().Ads()->Show("video");
}

}  // namespace MirvoFramework
