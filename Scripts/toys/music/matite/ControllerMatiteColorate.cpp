/*
 * Keeps the order of the pencils in the grooves' matitaSopraInQuestoMomento handles: touches and
 * shuffles change those, and OnFrame then glides the pencils to the grooves that name them. A
 * press empties one groove, a drag moves that gap along the row under the finger, and a release
 * fills it again. When a release leaves every pencil in its own groove, CambioScatola closes the
 * box, recolours it out of sight and brings it back shuffled. The touch handlers do nothing while
 * canTap is false, which covers the introduction and the change of box.
 */
#include "Scripts/toys/music/matite/ControllerMatiteColorate.h"

#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Matite {
namespace {

/// Out of sight at any window shape.
constexpr float xFuoriScena = 50;

}  // namespace

// The two end colours must be set beforehand, since only the entries between them are written. The
// signed count keeps the loop from running on an empty list, where an unsigned one minus 1 would
// wrap round.
void ControllerMatiteColorate::Schema::Lerpa() {
    const int numero = std::ssize(listaColori);
    for (int i = 1; i < numero - 1; ++i)
        listaColori[i] = Mix(listaColori.front(), listaColori.back(), float(i) / numero);
}

// Colours go to pencils by list index, not by where they lie now, so the schema needs at least as
// many colours as there are pencils.
void ControllerMatiteColorate::ApplicaSchema(const Schema& schema) {
    for (size_t i = 0; i < listaMatiteColorate.size(); ++i)
        listaMatiteColorate[i]->Colora(schema.listaColori[i]);
    materialeScatola->Set(proprietaColore, schema.coloreScatola);
}

void ControllerMatiteColorate::OnFrame() {
    for (const Handle<IncavoMatitaColorata>& incavo : listaIncavi) {
        const Handle<MatitaColorata> matita = incavo->matitaSopraInQuestoMomento;
        // The gap has no pencil to pull, and the held one follows the finger instead.
        if (!matita || matita == matitaPresa) continue;
        const Vec3 da = matita->Owner().Position(), a = incavo->Owner().Position();
        // A glide never quite arrives, and would keep the picture from resting.
        if (Distance(da, a) > 0.001f)
            matita->Owner().SetPosition(Lerp(da, a, Time::Delta() * velocitaLerpMatite));
    }
}

bool ControllerMatiteColorate::IsSotto(const Component& pezzo, Vec3 punto) const {
    // Only x counts, so a touch anywhere along a pencil's length will do.
    return std::abs(pezzo.Owner().Position().x - punto.x) <= raggioMatita;
}

Handle<IncavoMatitaColorata> ControllerMatiteColorate::PrendiIncavo(Vec3 posizioneTocco) const {
    // Both edges are included, so a point midway between two grooves matches both and the earlier
    // in the list wins: with grooves at -4 and -3 and a half width of 0.5, x = -3.5 gives the one
    // at -4.
    for (const Handle<IncavoMatitaColorata>& incavo : listaIncavi) {
        if (IsSotto(*incavo, posizioneTocco)) return incavo;
    }
    return {};
}

Handle<MatitaColorata> ControllerMatiteColorate::PrendiMatita(
    Vec3 posizioneTocco, Handle<MatitaColorata> matitaDaEscludere) const {
    for (const Handle<MatitaColorata>& matita : listaMatiteColorate) {
        if (matita != matitaDaEscludere && IsSotto(*matita, posizioneTocco)) return matita;
    }
    return {};
}

void ControllerMatiteColorate::OnPress(Tocco& tocco) {
    if (!canTap) return;
    // The touch is not clamped here, so a press beyond the row finds no groove and takes nothing.
    incavoPreso = PrendiIncavo(tocco.posizioneWorld);
    if (!incavoPreso || !incavoPreso->matitaSopraInQuestoMomento) return;
    // Emptying the groove makes it the gap, and from here until the release the pencil is known
    // only through matitaPresa.
    PrendiMatitaColorata(std::exchange(incavoPreso->matitaSopraInQuestoMomento, {}));
    matitaPresa->PrendiMatita();
    Play(suoniMatitaPresa, 1, 0.1f, 0.55f);
}

void ControllerMatiteColorate::OnKeep(Tocco& tocco) {
    if (!canTap || IsManoLibera()) return;
    // Moving by the finger's step rather than to its position keeps the pencil from jumping to the
    // finger when it was caught off centre.
    matitaPresa->Owner().Move(Axis::right * tocco.deltaPosizioneWorld.x);
    PortaIlVuotoSotto(tocco);
}

void ControllerMatiteColorate::OnRelease(Tocco& tocco) {
    if (!canTap || IsManoLibera()) return;
    matitaPresa->LasciaMatita();
    // The gap must reach its last place before the pencil is stored, because incavoPreso decides
    // where it lands. The pencil itself is not moved: once matitaPresa is cleared, OnFrame glides
    // it down the row into place.
    PortaIlVuotoSotto(tocco);
    incavoPreso->matitaSopraInQuestoMomento = std::exchange(matitaPresa, {});
    Play(suoniMatitaLasciata);
    // This has to follow the refilling of the gap, as an empty groove never matches its own
    // pencil.
    if (ControllaSeCompletato()) CambiaScatola();
}

void ControllerMatiteColorate::PortaIlVuotoSotto(const Tocco& tocco) {
    // Clamping lets a finger that has run past either end still count as being over the last
    // groove there.
    const auto arrivo = PrendiIncavo(ClampBox(tocco.posizioneWorld, areaTocco));
    // An empty groove here is the gap itself, so the finger has not left it and there is nothing
    // to shift.
    if (!arrivo || !arrivo->matitaSopraInQuestoMomento) return;
    SpostaMatita(incavoPreso->posizioneIncavo, arrivo->posizioneIncavo);
    incavoPreso = arrivo;
    Play(suoniMatitaSpostata, 0.9f + 0.03f * arrivo->posizioneIncavo, 0.02f, 0.4f);
}

// Neighbouring swaps keep the other pencils in order. From 1 to 4 the swaps are 1-2, 2-3 and 3-4:
// the pencils of 2, 3 and 4 end in 1, 2 and 3, and the gap is at 4. A fast finger may skip several
// grooves between two calls, and the loop covers them all.
void ControllerMatiteColorate::SpostaMatita(int incavoDiPartenza, int incavoArrivo) {
    const int passo = incavoDiPartenza < incavoArrivo ? 1 : -1;
    for (int i = incavoDiPartenza; i != incavoArrivo; i += passo) ScambiaIncavi(i, i + passo);
}

// The arguments are indices into listaIncavi, so each groove's posizioneIncavo has to equal its
// index there.
void ControllerMatiteColorate::ScambiaIncavi(int uno, int altro) {
    std::swap(listaIncavi[uno]->matitaSopraInQuestoMomento,
              listaIncavi[altro]->matitaSopraInQuestoMomento);
}

bool ControllerMatiteColorate::ControllaSeCompletato() const {
    return std::ranges::all_of(listaIncavi,
                               [](const auto& incavo) { return incavo->IsMatitaInIncavo(); });
}

Routine ControllerMatiteColorate::Mischia() {
    Play(suonoMischia, 1, 0.1f);
    std::vector<Handle<MatitaColorata>> matite;
    for (const auto& incavo : listaIncavi) matite.push_back(incavo->matitaSopraInQuestoMomento);
    // The qualified name is needed, since the plain one would find this member routine.
    MirvoFramework::Mischia(matite);
    for (size_t i = 0; i < matite.size(); ++i)
        listaIncavi[i]->matitaSopraInQuestoMomento = matite[i];
    // Gives OnFrame time to show the pencils moving before the next shuffle.
    co_await Seconds(0.2f);
}

Routine ControllerMatiteColorate::MischiaMultiplo() {
    for (int i = 0; i < 3; ++i) co_await Mischia();
    ScambiaIncavi(2, 5);
    ScambiaIncavi(7, 4);
    Play(suonoMischia, 1, 0.1f);
}

void ControllerMatiteColorate::MuoviTelecamera(Vec3 posizione) {
    MirvoTween::Muovi(pernoCamera, posizione, velocitaMovimentoTelecamera)
        .SetCurva(curvaAnimazioneMovimentoTelecamera);
}

Routine ControllerMatiteColorate::Introduzione() {
    // The list of schemas must be filled by now, for its size sets the range of the draw.
    randomizzatoreSchemi = RandomizerNonRipete(0, std::ssize(listaSchemi));
    ApplicaSchema(listaSchemi[randomizzatoreSchemi.Estrai()]);
    coordinataBoxIniziale = box->Position().x;
    canTap = false;
    // The resting place has to be read before the next line moves the camera away, as
    // CambioScatola returns to it too.
    posizioneTelecameraIniziale = pernoCamera->Position();
    pernoCamera->SetPosition(posizioneCameraAlto->Position());
    coperchioBox->SetRotation(rotazioneBoxChiuso->Rotation());
    co_await Seconds(1);

    // The lid and the camera move together, because neither call waits. The pause below must
    // outlast both before the shuffle begins.
    ApriBox();
    MuoviTelecamera(posizioneTelecameraIniziale);
    co_await Seconds(1.4f);
    co_await MischiaMultiplo();
    canTap = true;
}

void ControllerMatiteColorate::ApriBox() {
    if (!isAprendoBox) Run(Apertura());
}

void ControllerMatiteColorate::ChiudiBox() {
    if (!isChiudendoBox) Run(Chiusura());
}

void ControllerMatiteColorate::CambiaScatola() {
    if (!isCambiandoScatola) Run(CambioScatola());
}

Routine ControllerMatiteColorate::Apertura() {
    isAprendoBox = true;
    Play(suoniCoperchio, 1.2f, 0, 0.6f);
    MirvoTween::Ruota(coperchioBox, rotazioneBoxAperto->Rotation(), tempoAperturaBox)
        .SetCurva(curvaAnimazioneAperturaBox);
    co_await Seconds(tempoAperturaBox);
    isAprendoBox = false;
}

Routine ControllerMatiteColorate::Chiusura() {
    isChiudendoBox = true;
    MirvoTween::Ruota(coperchioBox, rotazioneBoxChiuso->Rotation(), tempoChiusuraBox)
        .SetCurva(curvaAnimazioneChiusuraBox);
    co_await Seconds(tempoChiusuraBox);
    // Sounds after the wait, when the lid has come down.
    Play(suoniCoperchio);
    isChiudendoBox = false;
}

Routine ControllerMatiteColorate::CambioScatola() {
    // Blocks touches at once, although the box stays open for another 1.2 seconds.
    canTap = false;
    isCambiandoScatola = true;
    co_await Seconds(0.6f);
    particelleVittoria->Play();
    Play(suonoVittoria);
    co_await Seconds(0.6f);

    MuoviTelecamera(posizioneCameraAlto->Position());
    // Awaited directly rather than started through ChiudiBox, so that the box cannot slide off
    // before its lid is shut.
    co_await Chiusura();
    co_await Seconds(0.3f);
    MirvoTween::MuoviX(box, xFuoriScena, 0.4f).SetCurva(CurvaAnimazione::Esponenziale());
    Play(suoniScatola, 1, 0, 0.6f);
    // Slightly longer than the slide, so that the box has gone before its colours change and the
    // next tween takes hold of it.
    co_await Seconds(0.41f);

    ApplicaSchema(listaSchemi[randomizzatoreSchemi.Estrai()]);
    // It left to the right and comes in from the left, so the same object passes for another box.
    MirvoTween::MuoviX(box, coordinataBoxIniziale, 0.4f)
        .SetFrom(-xFuoriScena)
        .SetCurva(CurvaAnimazione::Logaritmica());
    Play(suoniScatola, 0.9f, 0, 0.6f);
    co_await Seconds(0.6f);
    MuoviTelecamera(posizioneTelecameraIniziale);
    co_await Apertura();
    co_await Seconds(1);

    co_await MischiaMultiplo();
    canTap = true;
    isCambiandoScatola = false;
}

}  // namespace Toys::Matite
