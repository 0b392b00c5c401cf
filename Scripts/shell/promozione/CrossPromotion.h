#pragma once

#include <optional>

#include "MirvoFramework/core/Scritta.h"
#include "Scripts/shell/promozione/GiocoMoreGames.h"

namespace Shell {

using namespace MirvoFramework;

class VideoStreaming;

/// The popup that presents each promoted app once, every so many launches.
class CrossPromotion : public Component {
public:
    /// Launches before the first app may show, and as many more for each that follows.
    int accensioniNecessarie = 15;
    std::vector<GiocoMoreGames> listaGiochi;
    Handle<Object> interfaccia;
    Handle<VideoStreaming> video;
    Scritta scrittaNomeGioco;
    std::optional<GiocoMoreGames> giocoDaPubblicizzare;

    /// Shows the first app that is due, is not installed and suits the device, if there is one.
    void MostraAppCrossPromotion(int accensioniGiaFatte);
    void BottoneNonMiInteressaPremuto();
    void BottoneGuardaAppPremuto();
};

}  // namespace Shell
