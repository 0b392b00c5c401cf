#pragma once

#include <vector>

#include "MirvoFramework/core/Singleton.h"

namespace Shell {

using namespace MirvoFramework;

/// Where the Storvia build would talk to its store. It only says in the log what it is asked.
class StorviaManager : public Singleton<StorviaManager> {
public:
    /// What the Storvia build shows, and what it hides.
    std::vector<Handle<Object>> oggettiDaMostrare;
    std::vector<Handle<Object>> oggettiDaNascondere;

    bool IsAdsEnabled() const { return true; }
    void Inizializza() { Log::Info("STORVIA Inizializzato"); }
    void InizializzazioneCompletata() {}
    void ShowAd() { Log::Info("STORVIA ADS interstitial mostrato"); }
    void Logout() { Log::Info("STORVIA Logout effettuato!"); }
    void Rate() {}

    void MettiBuildStorvia() {
        SetActiveOggettiDaMostrare(true);
        SetActiveOggettiDaNascondere(false);
    }
    void TogliBuildStorvia() {
        SetActiveOggettiDaMostrare(false);
        SetActiveOggettiDaNascondere(true);
    }
    void SetActiveOggettiDaMostrare(bool valore) {
        for (const Handle<Object>& oggetto : oggettiDaMostrare) oggetto->SetActive(valore);
    }
    void SetActiveOggettiDaNascondere(bool valore) {
        for (const Handle<Object>& oggetto : oggettiDaNascondere) oggetto->SetActive(valore);
    }
};

}  // namespace Shell
