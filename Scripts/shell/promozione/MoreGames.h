#pragma once

#include "Engine/ui/UiText.h"
#include "MirvoFramework/tween/Transizione.h"
#include "Scripts/shell/promozione/Collegamenti.h"
#include "Scripts/shell/promozione/GiocoMoreGames.h"
#include "Scripts/shell/promozione/VideoStreaming.h"

namespace Shell {

using namespace MirvoFramework;

/// One app's card: its title, its trailer and its store button.
class SchedaMoreGames : public Component {
public:
    Handle<UiText> scrittaTitolo;
    Handle<VideoPlayer> videoPlayer;
    Handle<VideoStreaming> videoStreaming;
    Handle<ApriLinkUrl> scriptLinkUrl;
    /// Whether it was last resumed rather than paused.
    bool isPlaying = false;

    void Inizializza(const GiocoMoreGames& gioco);
    void InizializzaVideo() { videoStreaming->Play(); }
    void Riprendi();
    void Pausa();
};

/// The overlay that lists the promoted apps. It exists only while it is open.
class MoreGames : public Component {
public:
    static constexpr const char* risorsa = "MoreGames";

    /// In canvas units.
    float gapTraSchede = 100;
    Handle<Object> prefabScheda;
    Handle<Object> containerSchede;
    Handle<UiRect> contenutoScrollRect;
    /// Trailers play only on the cards between these two.
    Handle<Object> limiteVideoAlto;
    Handle<Object> limiteVideoBasso;
    Handle<Transizione> transizione;
    std::vector<GiocoMoreGames> listaGiochi;
    std::vector<Handle<SchedaMoreGames>> listaSchede;

    static Handle<Object> Istanzia();
    static bool IsAttivo();

    /// For the end of its appear transition, before which it cannot be closed.
    void Comparso() { isComparendo = false; }
    void ChiudiMoreGames();

private:
    void OnStart() override;
    void OnFrame() override;

    bool isDistruggendo = false;
    bool isComparendo = true;
};

}  // namespace Shell
