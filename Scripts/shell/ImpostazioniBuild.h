#pragma once

#include <string>

namespace Shell {

/// The store or market that a build is made for.
enum class TipoBuild { Normale, Education, Storvia, GovernoCinese, Ombrix };
/// Who serves the interstitials.
enum class TipoAdNetwork { Nessuno, Ads, StorviaAds };

inline constexpr const char* nomiTipoBuild[] = {"Normale", "Education", "Storvia", "GovernoCinese",
                                                "Ombrix"};
inline constexpr const char* nomiTipoAdNetwork[] = {"Nessuno", "Ads", "StorviaAds"};

/// What sets one build apart from another. With the defaults the app contacts nobody.
struct ImpostazioniBuild {
    TipoBuild tipoBuild = TipoBuild::Normale;
    TipoAdNetwork adNetwork = TipoAdNetwork::Nessuno;
    bool interstitialAdAttivi = false;
    bool valutazioneAttiva = false;
    bool crossPromotionAttiva = false;

    bool IsAdAttivi() const { return adNetwork != TipoAdNetwork::Nessuno; }
    /// Without a network there is nobody to ask for interstitials.
    void Valida() { interstitialAdAttivi &= IsAdAttivi(); }
};

}  // namespace Shell
