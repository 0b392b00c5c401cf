/*
 * Runs the typewriter as timed coroutines that take turns through isOccupato: keys and the
 * commands to feed, pull or show a sheet do nothing while it is set. A sheet is fed in, typed on
 * until its lines run out or it is pulled, drawn off, shown large, then put away, which clears the
 * text and feeds the next. The carriage's place is worked out from the length of scritta, so
 * scritta and interruzioniRiga must change together.
 */
#include "Scripts/toys/surface/macchinadascrivere/ControllerTypewriter.h"

#include <cctype>

#include "Engine/math/Random.h"
#include "Engine/platform/Log.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::MacchinaDaScrivere {
namespace {

/// In the parent's space, so that a sheet stays true while the carriage moves under it.
Tween& Porta(Handle<Object> oggetto, Vec3 meta, float tempo) {
    return MirvoTween::Muovi(oggetto, meta, tempo).SetLocalCoordinate().SetCancellaTweenSimili();
}

// The marker's local position is a valid target only while marker and object share a parent.
Tween& Porta(Handle<Object> oggetto, const Handle<Object>& segnaposto, float tempo) {
    return Porta(oggetto, segnaposto->LocalPosition(), tempo);
}

}  // namespace

void ControllerTypewriter::OnStart() {
    Cancella();
    for (const Handle<Object>& pezzo : {meshRullo, foglioDavanti, foglioDietro}) {
        pezzo->SetParent(rullo);
    }
    scrittaSulFoglio->Owner().SetParent(foglioDavanti);
    rullo->SetPosition(posizioneRulloCentrale->Position());
    foglioDavanti->SetPosition(posizioneFoglioDavantiNascosto->Position());
    foglioDietro->SetPosition(posizioneFoglioDietroSopra->Position());
    InserisciFoglio();
}

void ControllerTypewriter::TastoPremuto(const std::string& testo) {
    if (!isOccupato) Run(TastoPremutoCoroutine(testo));
}

void ControllerTypewriter::ShiftPremuto() {
    Play(suonoTastoPremuto);
    shiftAttivo = true;
}

void ControllerTypewriter::OnBeginDrag(Tocco& tocco) {
    const Vec3 tratto = tocco.posizioneWorld - tocco.posizioneInizialeWorld;
    // A drag of (-0.5, 0.3) is mainly sideways and returns the carriage; (0.2, 0.9) pulls the
    // sheet out.
    if (std::abs(tratto.x) > tratto.y) {
        Log::Info("Riavvolgi");
        TastoPremuto("\n");
    } else if (tratto.y > 0) {
        TogliFoglio();
    }
}

// The text is taken by value because the coroutine may outlive the caller's string, such as the
// temporary made for the carriage return in OnBeginDrag.
Routine ControllerTypewriter::TastoPremutoCoroutine(std::string testo) {
    isOccupato = true;
    testo == "\n" ? CompletaRiga() : Batti(testo);

    // With 10 characters to a line, "abcdefghij\nkl" has size 13; less one break that is 12, so
    // the column is 2 and the carriage goes 0.2 of the way. Column 0 means that the line has just
    // been filled.
    const int battute =
        static_cast<int>(scritta.size()) - interruzioniRiga * lunghezzaCarattereInterruzione;
    if (const int colonna = battute % numeroCaratteriSuUnaRiga; colonna != 0) {
        co_await Seconds(0.05f);
        scrittaSulFoglio->text = scritta;
        const float progresso = static_cast<float>(colonna) / numeroCaratteriSuUnaRiga;
        Porta(rullo,
              Lerp(posizioneRulloIniziale->LocalPosition(), posizioneRulloFinale->LocalPosition(),
                   progresso),
              0.05f);
        co_await Seconds(0.05f);
        isOccupato = false;
        co_return;
    }

    AvanzaRiga();
    if (interruzioniRiga >= righeMassime) {
        // Awaited directly, since TogliFoglio would refuse while isOccupato is set. The flag is
        // left alone afterwards because showing the page takes it over.
        co_await TogliFoglioCoroutine();
        co_return;
    }
    Porta(rullo, posizioneRulloIniziale, 0.4f);
    co_await Seconds(0.7f);
    isOccupato = false;
}

void ControllerTypewriter::Batti(const std::string& testo) {
    // Unsigned, because std::toupper and std::tolower are undefined for negative values other than
    // EOF.
    for (const unsigned char lettera : testo) {
        scritta += static_cast<char>(shiftAttivo ? std::toupper(lettera) : std::tolower(lettera));
    }
    if (testo == " ") return Play(suonoSpazio);
    martelletti[Random().Range(0, static_cast<int>(martelletti.size()))]->PlayOneShot();
    nastro->PlayOneShot();
    Play(suonoTastoPremuto);
}

void ControllerTypewriter::CompletaRiga() {
    const size_t aCapo = scritta.rfind('\n');
    const size_t inizioRiga = aCapo == std::string::npos ? 0 : aCapo + 1;
    // Pads with spaces to the full width so that the column comes out as 0: with "kl" begun at
    // index 11, the size goes from 13 to 21. The max keeps resize from cutting text.
    scritta.resize(std::max(scritta.size(), inizioRiga + numeroCaratteriSuUnaRiga), ' ');
}

void ControllerTypewriter::AvanzaRiga() {
    Play(suonoReturn);
    const Vec3 passo = Axis::up * interlinea;
    // The target is reckoned from where the sheet is now, so the previous step must have ended;
    // the 0.7 second wait after a line outlasts this 0.1.
    Porta(foglioDavanti, foglioDavanti->LocalPosition() + passo, 0.1f);
    Porta(foglioDietro, foglioDietro->LocalPosition() - passo, 0.1f);
    MirvoTween::RuotaX(meshRullo, 60, 0.1f).SetLocalCoordinate().SetAdditivo();
    scritta += '\n';
    scrittaSulFoglio->text = scritta;
    ++interruzioniRiga;
}

void ControllerTypewriter::Cancella() {
    scritta.clear();
    scrittaSulFoglio->text.clear();
}

void ControllerTypewriter::InserisciFoglio() {
    if (!isOccupato) Run(InserisciFoglioCoroutine());
}

void ControllerTypewriter::TogliFoglio() {
    if (!isOccupato) Run(TogliFoglioCoroutine());
}

void ControllerTypewriter::MostraFoglioScritto() {
    if (!isOccupato) Run(MostraFoglioScrittoCoroutine());
}

void ControllerTypewriter::NascondiFoglioScritto() {
    // isOccupato cannot be the guard here, as it stays set the whole time the page is shown.
    if (!isFoglioMostrato && !isFoglioInUscita) Run(NascondiFoglioScrittoCoroutine());
}

Routine ControllerTypewriter::InserisciFoglioCoroutine() {
    isOccupato = true;
    interruzioniRiga = 0;
    Porta(rullo, posizioneRulloCentrale, 0.5f);
    co_await Seconds(0.5f);

    // With no depth a sheet is flat; it takes on its curl as it settles.
    const Vec3 piatto(1, 1, 0);
    foglioDietro->SetLocalPosition(posizioneFoglioDietroSopra->LocalPosition())
        .SetLocalScale(piatto);
    foglioDavanti->SetLocalPosition(posizioneFoglioDavantiNascosto->LocalPosition())
        .SetLocalScale(piatto);
    Porta(foglioDietro, posizioneFoglioDietroInserito, 1);
    MirvoTween::Scala(foglioDietro, 1.0f, 2);
    co_await Seconds(0.5f);

    Porta(foglioDavanti, posizioneFoglioDavantiInserito, 0.5f);
    co_await Seconds(0.2f);
    Play(paginaGirata);
    co_await Seconds(0.3f);

    MirvoTween::Scala(foglioDavanti, 1.0f, 0.5f);
    Porta(rullo, posizioneRulloIniziale, 0.3f);
    isOccupato = false;
}

Routine ControllerTypewriter::TogliFoglioCoroutine() {
    isOccupato = true;
    co_await Seconds(0.1f);
    Porta(rullo, posizioneRulloCentrale, 0.5f);
    co_await Seconds(0.5f);
    Porta(foglioDietro, posizioneFoglioDietroNascosto, 0.3f);
    Porta(foglioDavanti, posizioneFoglioDavantiSopra, 0.5f);
    Play(suoniFruscio);
    // Must be lowered first, or MostraFoglioScritto would return at once and the page would not
    // appear.
    isOccupato = false;
    MostraFoglioScritto();
}

Routine ControllerTypewriter::MostraFoglioScrittoCoroutine() {
    isOccupato = isFoglioMostrato = true;
    occluder->color.a = 0;
    occluder->Owner().SetActive(true);
    MirvoTween::Alpha(occluder->Owner(), 1, 1);
    occluderCollider->SetEnabled(true);
    co_await Seconds(0.5f);

    // The sheet keeps its text until the page is put away, so it can still be copied here.
    scrittaFoglioScritto->text = scrittaSulFoglio->text;
    foglioScritto->SetPosition(posizioneFoglioScrittoSopra->Position()).SetActive(true);
    Porta(foglioScritto, posizioneFoglioScrittoMostrato, 0.5f);
    co_await Seconds(1);
    // Clearing this flag only lets the page be dismissed. isOccupato stays set until
    // NascondiFoglioScrittoCoroutine lowers it.
    isFoglioMostrato = false;
}

Routine ControllerTypewriter::NascondiFoglioScrittoCoroutine() {
    isOccupato = isFoglioInUscita = true;
    MirvoTween::Alpha(occluder->Owner(), 0, 0.5f);
    Porta(foglioScritto, posizioneFoglioScrittoSopra, 0.5f);
    Play(suoniFruscio);
    co_await Seconds(0.5f);

    foglioScritto->SetActive(false);
    occluder->Owner().SetActive(false);
    occluderCollider->SetEnabled(false);
    isOccupato = isFoglioInUscita = false;
    Cancella();
    InserisciFoglio();
}

}  // namespace Toys::MacchinaDaScrivere
