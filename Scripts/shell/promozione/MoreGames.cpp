/*
 * Fills a scrolling list with a card for each promoted app and runs the trailers of those in view.
 * The cards are cloned from a template on start; after that, each frame compares their heights
 * with two limits to start, resume or pause them. Closing plays the exit transition and then
 * destroys the overlay.
 */
#include "Scripts/shell/promozione/MoreGames.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Scene.h"

namespace Shell {

void SchedaMoreGames::Inizializza(const GiocoMoreGames& gioco) {
    scrittaTitolo->text = gioco.titoloGioco;
    videoStreaming->Imposta(gioco);
    scriptLinkUrl->diversificaUrl = true;
    scriptLinkUrl->urlAndroid = gioco.linkAndroid;
    scriptLinkUrl->urlIOS = gioco.linkIOS;
}

void SchedaMoreGames::Riprendi() {
    if (!videoPlayer->IsPaused()) return;
    videoPlayer->Play();
    isPlaying = true;
}

void SchedaMoreGames::Pausa() {
    videoPlayer->Pause();
    isPlaying = false;
}

Handle<Object> MoreGames::Istanzia() {
    return Resource::Instantiate(risorsa);
}

bool MoreGames::IsAttivo() {
    return static_cast<bool>(Scene::FindFirst<MoreGames>());
}

void MoreGames::ChiudiMoreGames() {
    // The order matters: a press during the entrance returns before the exchange, so it does not
    // use up the one close that is allowed.
    if (isComparendo || std::exchange(isDistruggendo, true)) return;
    transizione->Scompari([radice = Handle(Owner())] { radice->Destroy(); });
}

void MoreGames::OnStart() {
    const UiRect& modello = *prefabScheda->Get<UiRect>();
    const Vec2 primoPosto = modello.AnchoredPosition();
    const float passo = modello.Size().y + gapTraSchede;
    contenutoScrollRect->SetSize(
        {contenutoScrollRect->Size().x, std::abs(primoPosto.y) + passo * listaGiochi.size()});

    for (const GiocoMoreGames& gioco : listaGiochi) {
        Object& scheda = prefabScheda->Clone(containerSchede);
        // The list's size is the new card's index. With a first place of -16 and a step of 378,
        // the cards go to -16, -394 and -772.
        scheda.Get<UiRect>()->SetAnchoredY(primoPosto.y - passo * listaSchede.size());
        listaSchede.emplace_back(scheda.Get<SchedaMoreGames>())->Inizializza(gioco);
    }
    prefabScheda->SetActive(false);
}

void MoreGames::OnFrame() {
    const auto [basso, alto] =
        std::minmax({limiteVideoBasso->Position().y, limiteVideoAlto->Position().y});
    for (const Handle<SchedaMoreGames>& scheda : listaSchede) {
        const float y = scheda->Owner().Position().y;
        const bool inVista = y >= basso && y <= alto;
        if (!scheda->videoStreaming->inizializzato) {
            if (inVista) scheda->InizializzaVideo();
        } else if (inVista) {
            scheda->Riprendi();
        } else {
            scheda->Pausa();
        }
    }
    if (Input::Keyboard(Key::Back).pressed) ChiudiMoreGames();
}

}  // namespace Shell
