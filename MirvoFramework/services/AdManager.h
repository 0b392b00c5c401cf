#pragma once

#include "Engine/scene/Event.h"
#include "MirvoFramework/core/Singleton.h"

namespace MirvoFramework {

/// Shows interstitial videos through the device's advertising service, up to a limit for each run.
/// The shell decides when one is due.
class AdManager : public Singleton<AdManager> {
public:
    /// Fired a frame before the service is initialised.
    Event<> eventoPreInizializzazione;
    /// Scaled seconds after start-up.
    float delayInizializzazione = 0.1f;
    /// The app's identifiers at the service.
    std::string gameIdAndroid;
    std::string gameIdApple;
    bool testMode = false;
    /// No advertisement is ever ready.
    bool simulaConnessioneAssente = false;
    bool adRimossi = false;
    int adMassimiInUnaSessione = 5;
    int adMostrati = 0;

    /// Does nothing the second time, or where there is no service.
    void Inizializza();
    /// Whether `ShowAd` would show one now.
    bool CheckAd() const;
    void ShowAd();
    void RimuoviAds() { adRimossi = true; }

private:
    void OnStart() override;

    Routine InizializzaInRitardo();
};

}  // namespace MirvoFramework
