/*
 * Goes through the promoted apps in list order and presents the first that passes every check,
 * then marks it in the settings so that later calls skip it. A copy stays in
 * `giocoDaPubblicizzare`, where the button handler finds the link.
 */
#include "Scripts/shell/promozione/CrossPromotion.h"

#include "Engine/platform/Settings.h"
#include "MirvoFramework/core/Piattaforma.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/shell/promozione/VideoStreaming.h"

namespace Shell {

void CrossPromotion::MostraAppCrossPromotion(int accensioniGiaFatte) {
    int soglia = 0;
    for (const GiocoMoreGames& gioco : listaGiochi) {
        // Raised before any skip, so an app's threshold depends on its place alone: 15, 30 and 45
        // launches for the first three.
        soglia += accensioniNecessarie;
        if (Settings::Has(gioco.chiavePlayerPrefs) || accensioniGiaFatte < soglia) continue;
        if (ControllaSeAppInstallata(gioco.bundleId, false)) continue;
        if (!gioco.ControllaSeRequisitiOK()) continue;

        Appari(interfaccia);
        scrittaNomeGioco.SetText(gioco.titoloGioco);
        video->Imposta(gioco);
        Settings::SetInt(gioco.chiavePlayerPrefs, 1);
        giocoDaPubblicizzare = gioco;
        return;
    }
}

void CrossPromotion::BottoneNonMiInteressaPremuto() {
    Scompari(interfaccia);
}

void CrossPromotion::BottoneGuardaAppPremuto() {
    if (const auto& gioco = giocoDaPubblicizzare) {
        Device::Current().OpenUrl(IsAndroid() ? gioco->linkAndroid : gioco->linkIOS);
    }
    Scompari(interfaccia);
}

}  // namespace Shell
