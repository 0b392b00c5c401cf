/*
 * Runs the patch board: clones the cables, deals the colours, and follows plugs in and out of
 * sockets until every socket holds its own colour. Sockets report a plug's entry and exit, which
 * update the occupant at once, while a timed check in OnFrame works it out again from positions. A
 * finished board drops the touches, starts the music and then shows the button, whose press
 * recolours the plugs and stops the music.
 */
#include "Scripts/toys/music/jack/ControllerJackAudio.h"

#include <algorithm>

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/toys/music/jack/IncavoJackAudio.h"
#include "Scripts/toys/music/jack/TestaJackAudio.h"

namespace Toys::Jack {
namespace {

/// How near its socket a plug must be to count as in it.
constexpr float distanzaInIncavo = 0.1f;

}  // namespace

void ControllerJackAudio::OnStart() {
    const float x0 = prefabCavetto->Position().x;
    for (size_t i = 0; i < coloriCavetto.size(); ++i) {
        const Vec3 posto(x0 + distanzaCavi * static_cast<float>(i), 0, 0);
        Object& copia = prefabCavetto->Clone(posto, Quat(), containerCavetti);
        listaCavetti.push_back(copia.GetInChildren<TestaJackAudio>(Search::All));
    }
    // Switched off only after the cloning, so that the copies are made from an active object.
    prefabCavetto->SetActive(false);

    colori.clear();
    for (int colore = 0; colore < numeroColori; ++colore)
        colori.push_back(static_cast<ColoreCavetto>(colore));
    // Each colour is in the list once, so a plug matches a single socket. More than eight sockets
    // or cables would index past the end.
    Mischia(colori);
    for (size_t i = 0; i < listaIncavi.size(); ++i) listaIncavi[i]->Inizializza(colori[i]);
    for (size_t i = 0; i < listaCavetti.size(); ++i)
        listaCavetti[i]->Inizializza(0.2f * static_cast<float>(i), colori[i], *this);
}

void ControllerJackAudio::OnFrame() {
    deltaTime = Time::Delta();
    timerControlloIncavi += deltaTime;
    if (timerControlloIncavi >= sogliaControlloIncavi) {
        // The excess is dropped: with frames of 0.2 s and a threshold of 0.5 s, a check comes
        // every 0.6 s.
        timerControlloIncavi = 0;
        ControllaIncavi();
    }
    if (!isMusicaAttiva) return;
    timerShake += deltaTime;
    if (timerShake > sogliaShake) {
        timerShake = 0;
        shakerCamera->OneShot(0.5f, 0.15f);
    }
}

// Of two plugs within reach of one socket, the later in the list is kept. This pass does not test
// for a finished board; that happens on entry.
void ControllerJackAudio::ControllaIncavi() {
    for (const Handle<IncavoJackAudio>& incavo : listaIncavi) {
        Handle<TestaJackAudio> occupante;
        for (const Handle<TestaJackAudio>& cavetto : listaCavetti) {
            if (cavetto == cavettoInMano) continue;
            // One still gliding in keeps its place, or a board finished meanwhile would not count.
            const bool arriva = cavetto->isInArrivo && cavetto->incavo == incavo;
            const Vec3 posto = cavetto->Owner().Position();
            if (arriva || Distance(posto, incavo->Owner().Position()) <= distanzaInIncavo)
                occupante = cavetto;
        }
        incavo->occupato = static_cast<bool>(occupante);
        incavo->cavettoInserito = occupante;
    }
}

void ControllerJackAudio::EntratoInIncavo(IncavoJackAudio& incavo) {
    if (incavo.occupato || !isCavettoInMano) return;
    TestaJackAudio& cavetto = *cavettoInMano;
    VibrationManager::Instance()->VibraMedium(true, 0);
    // Kinematic, so that physics does not pull against the glide.
    cavetto.myRigidbody->SetKinematic(true);
    cavetto.isOnIncavo = true;
    cavetto.isInArrivo = true;
    cavetto.incavo = incavo;
    incavo.occupato = true;
    incavo.cavettoInserito = cavettoInMano;
    Play(suonoInserimento, 1, 0, 1, 0, false, true);

    // Only this plug's own glide stops: another plug on its way in goes on into its socket.
    if (cavetto.tween) MirvoTween::Cancella(cavetto.tween);
    // The plug is captured here because cavettoInMano may be cleared or changed before the glide
    // ends. Cancelling clears the flag just as arriving does.
    const auto arrivato = [testa = cavettoInMano] {
        if (testa) testa->isInArrivo = false;
    };
    tweenCavetto = cavetto.tween =
        MirvoTween::Muovi(cavetto.Owner(), incavo.posizioneIncavo->Position(), velocitaSnap)
            .SetOnComplete(arrivato)
            .SetOnCancel(arrivato);
    // The occupant is already recorded, so the board can be finished while the last plug is still
    // gliding.
    if (ControllaSeSchemaCompleto()) Run(SchemaFinito());
}

void ControllerJackAudio::UscitoDaIncavo(IncavoJackAudio& incavo) {
    if (!isCavettoInMano) return;
    TestaJackAudio& cavetto = *cavettoInMano;
    // Only the socket that holds the plug in the finger lets it go.
    if (!cavetto.isOnIncavo || cavetto.incavo != Handle<IncavoJackAudio>(incavo)) return;

    VibrationManager::Instance()->VibraMedium(true, 0);
    cavetto.isOnIncavo = false;
    cavetto.myRigidbody->SetKinematic(false);
    incavo.occupato = false;
    incavo.cavettoInserito = {};
    Play(suonoStaccato, 1, 0, 1, 0, false, true);

    // Two glides must not move one plug; cancelling the one inwards also clears isInArrivo.
    if (cavetto.tween) MirvoTween::Cancella(cavetto.tween);
    tweenCavetto = cavetto.tween =
        MirvoTween::MuoviZ(cavetto.Owner(), pianoDraggable->Position().z, 3 * velocitaSnap);
    if (isMusicaAttiva) DisattivaMusica();
}

bool ControllerJackAudio::ControllaSeSchemaCompleto() const {
    // An empty socket fails the test, while an empty list of sockets would pass it.
    return std::ranges::all_of(listaIncavi, [](const Handle<IncavoJackAudio>& incavo) {
        return incavo->cavettoInserito && incavo->cavettoInserito->coloreCavetto == incavo->colore;
    });
}

Routine ControllerJackAudio::SchemaFinito() {
    if (isFinendoSchema) co_return;
    isFinendoSchema = true;
    for (size_t i = 0; i < listaCavetti.size(); ++i) {
        Draggable& presa = *listaCavetti[i]->draggable;
        presa.DistruggiTuttiVincoli();
        presa.touchable->CancellaTuttiTocchi();
        if (i < listaIncavi.size()) listaIncavi[i]->touchable->CancellaTuttiTocchi();
    }
    // With no plug in hand, both socket events return at once.
    SetCavetto({});
    overlay->SetActive(true);
    if (!isMusicaAttiva) AttivaMusica();

    co_await RealSeconds(1);
    pulsanteCambiaColore->Appari();
    isFinendoSchema = false;
}

void ControllerJackAudio::AttivaMusica() {
    scalaMembrana->isPlaying = true;
    isMusicaAttiva = true;
    // get() waits if the clip is still being made. A shared future can be read again at the next
    // solution.
    if (musicaInArrivo.valid()) musica->clip = musicaInArrivo.get();
    musica->Play();
}

void ControllerJackAudio::DisattivaMusica() {
    scalaMembrana->isPlaying = false;
    scalaMembrana->percentualeProgresso = 0;
    MirvoTween::Scala(scalaMembrana->Owner(), Vec3(1), 2);
    musica->Stop();
    isMusicaAttiva = false;
}

void ControllerJackAudio::PulsanteCambiaColorePremuto() {
    // Only the sockets' own colours are dealt again, so that every plug has a socket to go to.
    const auto dati = colori.begin() + static_cast<std::ptrdiff_t>(listaIncavi.size());
    // With five sockets, entries 0 to 4 are shuffled and 5 to 7 stay. The sockets keep their
    // colours, so plugs already in place may no longer match.
    std::vector<ColoreCavetto> degliIncavi(colori.begin(), dati);
    Mischia(degliIncavi);
    std::ranges::copy(degliIncavi, colori.begin());
    for (size_t i = 0; i < listaCavetti.size(); ++i) listaCavetti[i]->CambiaColore(colori[i]);

    overlay->SetActive(false);
    if (isMusicaAttiva) DisattivaMusica();
    pulsanteCambiaColore->Scompari(true, {});
}

}  // namespace Toys::Jack
