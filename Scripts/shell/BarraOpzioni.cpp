/*
 * Runs the options menu, a bar that grows out from behind its button while its icons enter one
 * after another. `Apri` and `Chiudi` are routines that hold `isAnimando` for their whole length,
 * and `AccettaPressione` refuses input meanwhile. `Mostra` is the direct way to either look,
 * without animation. An open menu closes by itself once `tempoChiusura` passes with no accepted
 * press. The settings themselves belong to the controller, which `Inizializza` must supply first.
 */
#include "Scripts/shell/BarraOpzioni.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Shell {
namespace {

/// Real seconds between one icon and the next, and for the last to settle.
constexpr float pausaIcone = 0.01f;
constexpr float pausaFinale = 0.2f;

}  // namespace

void BarraOpzioni::Inizializza(Controller& proprietario) {
    controller = proprietario;
    larghezzaInizialeBarraDiSfondo = sfondoBarraOpzioni->Size().x;
    lunghezzaInizialeBarraDiSfondo = sfondoBarraOpzioni->Size().y;
    coloreSfondoBarraOpzioniIniziale = sfondoBarraOpzioniImage->color;
    for (const Handle<IconaBarraOpzioni>& icona : listaIcone) {
        icona->coloreAccesa = coloreIconaAccesa;
        icona->coloreSpenta = coloreIconaSpenta;
    }
    if (controller->IsBuildStorvia()) {
        // One icon fewer makes the bar one step shorter: a length of 500 with a step of 100
        // becomes 400.
        lunghezzaInizialeBarraDiSfondo -= passoIcone;
        const Handle<IconaBarraOpzioni> share = TrovaIcona(TipoIconaBarraOpzioni::Share);
        // The icon leaves the list before it is destroyed, since the loops over `listaIcone` use
        // each handle without testing it.
        std::erase(listaIcone, share);
        if (share) share->Owner().Destroy();
    }
    ImpostaStato();
    Disattiva();
}

void BarraOpzioni::ImpostaStato() {
    controller->CambiaVolume(controller->volume);
    controller->CambiaVibrazione(controller->vibrazione);
    controller->CambiaVisualizzazioneTocchi(controller->visualizzaTocchi);
}

void BarraOpzioni::OnEnable() {
    // Being hidden, as for a screenshot, has cut the animation short.
    if (isAnimando) Disattiva();
}

// The menu still counts as open while `Chiudi` runs, so the timer may keep asking to close;
// `AccettaPressione` turns those calls away.
void BarraOpzioni::OnFrame() {
    if (!isMenuAperto) return;
    timerChiusura += Time::RealDelta();
    if (timerChiusura >= tempoChiusura) EsciMenu();
}

void BarraOpzioni::Disattiva() {
    Mostra(false);
    iconaOpzioni->Owner().SetLocalScale(1);
    isMenuAperto = false;
}

void BarraOpzioni::Attiva() {
    Mostra(true);
}

void BarraOpzioni::Mostra(bool aperta) {
    // A stopped routine cannot lower `isAnimando` itself. Left up, it would make
    // `AccettaPressione` refuse every later press.
    StopRoutines();
    isAnimando = false;
    MirvoTween::Cancella(sfondoBarraOpzioni->Owner());
    sfondoBarraOpzioni->Owner().SetActive(aperta);
    for (const Handle<IconaBarraOpzioni>& icona : listaIcone) icona->Owner().SetActive(aperta);
    // Off first, which abandons a transition that would hide it again.
    iconaOpzioni->Owner().SetActive(false).SetActive(!aperta);
    iconaChiudi->Owner().SetActive(false).SetActive(aperta);
}

void BarraOpzioni::EntraMenu() {
    if (AccettaPressione()) Run(Apri());
}

void BarraOpzioni::EsciMenu() {
    if (AccettaPressione()) Run(Chiudi());
}

Routine BarraOpzioni::Apri() {
    isAnimando = true;
    iconaOpzioni->Scompari(true);
    iconaChiudi->Appari();
    // The bar starts as a square of its own width and transparent, then grows to full length: with
    // a width of 80 and a length of 400, from 80 by 80 to 80 by 400.
    sfondoBarraOpzioni->SetSize(Vec2(larghezzaInizialeBarraDiSfondo)).Owner().SetActive(true);
    sfondoBarraOpzioniImage->color.a = 0;
    AnimaSfondo(larghezzaInizialeBarraDiSfondo, lunghezzaInizialeBarraDiSfondo,
                coloreSfondoBarraOpzioniIniziale);
    for (const Handle<IconaBarraOpzioni>& icona : listaIcone) {
        icona->Entra();
        co_await RealSeconds(pausaIcone);
    }
    // Presses stay refused through this wait too. With five icons the opening takes about 5 x 0.01
    // + 0.2 = 0.25 seconds.
    co_await RealSeconds(pausaFinale);
    isAnimando = false;
    isMenuAperto = true;
}

Routine BarraOpzioni::Chiudi() {
    isAnimando = true;
    // Icons leave in the reverse of the order in which they came. Testing before the decrement
    // keeps the unsigned index in range: three icons give 2, 1, 0, and an empty list gives no
    // pass.
    for (size_t i = listaIcone.size(); i-- > 0;) {
        listaIcone[i]->Esci();
        co_await RealSeconds(pausaIcone);
    }
    // The background is hidden only when its shrinking completes, so that it can be seen closing.
    AnimaSfondo(lunghezzaInizialeBarraDiSfondo, larghezzaInizialeBarraDiSfondo,
                coloreSfondoBarraOpzioniIniziale.WithAlpha(0))
        .SetOnComplete([this] { sfondoBarraOpzioni->Owner().SetActive(false); });
    iconaOpzioni->Appari();
    iconaChiudi->Scompari(true);
    co_await RealSeconds(pausaFinale);
    isAnimando = false;
    isMenuAperto = false;
}

// Cancels the background's earlier length tween, so that two never set its size at once. The tween
// is returned for the caller to add its own completion step, as `Chiudi` does.
Tween& BarraOpzioni::AnimaSfondo(float lunghezzaDa, float lunghezzaA, Color colore) {
    Object& sfondo = sfondoBarraOpzioni->Owner();
    MirvoTween::Cancella(sfondo);
    MirvoTween::Colore(Handle<Component>(sfondoBarraOpzioniImage), colore, velocitaComparsaBarra);
    return MirvoTween::Valore(sfondo, lunghezzaDa, lunghezzaA, velocitaComparsaBarra)
        .SetCurva(CurvaAnimazione::Logaritmica())
        .SetOnUpdate([this](float lunghezza) {
            sfondoBarraOpzioni->SetSize({larghezzaInizialeBarraDiSfondo, lunghezza});
        });
}

// Gives an empty handle when no icon has the type, as for Share in the store build;
// `SetIconaAccesa` then does nothing.
Handle<IconaBarraOpzioni> BarraOpzioni::TrovaIcona(TipoIconaBarraOpzioni tipoIcona) const {
    for (const Handle<IconaBarraOpzioni>& icona : listaIcone) {
        if (icona->tipoIcona == tipoIcona) return icona;
    }
    return {};
}

void BarraOpzioni::SetIconaAccesa(TipoIconaBarraOpzioni icona, bool valore) {
    if (const Handle<IconaBarraOpzioni> trovata = TrovaIcona(icona)) trovata->SetAccesa(valore);
}

// The gate for opening, closing and the setting and share buttons. An accepted press also restarts
// the closing timer, so the menu stays for the full `tempoChiusura` after the last one.
bool BarraOpzioni::AccettaPressione() {
    if (isAnimando || !controller) return false;
    timerChiusura = 0;
    return true;
}

void BarraOpzioni::BottoneOpzioniPremuto() {
    EntraMenu();
}

void BarraOpzioni::BottoneChiudiOpzioniPremuto() {
    EsciMenu();
}

void BarraOpzioni::BottoneSuonoPremuto() {
    if (AccettaPressione()) controller->CambiaVolume();
}

void BarraOpzioni::BottoneVibrazionePremuto() {
    if (AccettaPressione()) controller->CambiaVibrazione();
}

void BarraOpzioni::BottoneVisualizzatoreToccoPremuto() {
    if (AccettaPressione()) controller->CambiaVisualizzazioneTocchi();
}

void BarraOpzioni::BottoneSharePremuto() {
    if (AccettaPressione()) controller->Share();
}

// Going home skips `AccettaPressione`, so it works even while the bar is animating.
void BarraOpzioni::BottoneHomePremuto() {
    // Before the start routine has run there is no controller to go home with.
    if (controller) controller->CreaScena(Controller::nomeMenu);
}

}  // namespace Shell
