/*
 * Runs the puzzle from a new tower to the win. A disc is lifted, follows the finger, and on
 * release is either moved to the peg below or sent back; both ways end in `FineAnimazione`, which
 * allows input again or starts the next game. `discoPreso` and `canInput` together make sure that
 * one disc moves at a time.
 */
#include "Scripts/toys/music/hanoi/ControllerHanoi.h"

#include "Engine/scene/Time.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Hanoi {

void ControllerHanoi::OnStart() {
    After(NextFrame(), [this] { CreaTorre(); });
}

void ControllerHanoi::SliderMosso(float numero) {
    numeroDischi = static_cast<int>(numero);
    CreaTorre();
}

void ControllerHanoi::CreaTorre() {
    for (const Handle<TorreHanoi>& torre : torri) torre->GeneraPosizioni();
    canInput = true;
    discoPreso = {};
    mosse = 0;
    scrittaMosse->text = std::to_string(mosse);
    for (const Handle<Object>& disco : containerDischi->Children()) {
        MirvoTween::Cancella(disco);
        // Out of the container at once, so that a new game begun while the old discs shrink does
        // not meet them again.
        disco->SetParent(Owner());
        MirvoTween::Scala(disco, 0, 0.15f).SetOnComplete([disco] { disco->Destroy(); });
    }
    prefabDisco->SetActive(true);
    torri.front()->PopolaTorre(numeroDischi);
    prefabDisco->SetActive(false);
}

int ControllerHanoi::TrovaTorreDaCoordinataX(float coordinata) const {
    // At a width of 2.2 the borders are -1.1 and 1.1, both still the middle peg's. The outer zones
    // have no far end.
    return coordinata < -larghezzaTorre / 2 ? 0 : coordinata > larghezzaTorre / 2 ? 2 : 1;
}

void ControllerHanoi::PrendiDiscoDaTorre(Handle<DiscoHanoi> disco, int fingerId) {
    if (!canInput || !disco || discoPreso) return;
    discoPreso = disco;
    dito = fingerId;
    disco->Prendi();
    const float salita = altezzaDiscoSfilato - disco->Owner().Position().y;
    // Time grows with height, so each lift has the same average speed: 3 units take 0.114 seconds.
    MirvoTween::MuoviY(disco->Owner(), altezzaDiscoSfilato, salita * 0.038f);
    Play(suonoSfilato, 1, 0.1f, 0.5f);
}

void ControllerHanoi::OnKeep(Tocco& tocco) {
    if (!discoPreso || tocco.fingerId != dito) return;
    Object& disco = discoPreso->Owner();
    // Until the lift is over the disc stays in line with its peg, or it would cut through it.
    if (MirvoTween::IsTweening(disco)) return;
    Vec3 posizione = disco.Position();
    posizione.x = Lerp(posizione.x, tocco.posizioneWorld.x, Time::Delta() * lerpTocco);
    disco.SetPosition(posizione);
}

void ControllerHanoi::OnRelease(Tocco& tocco) {
    if (!discoPreso || tocco.fingerId != dito) return;
    // Emptied first, so that `OnKeep` cannot pull at the disc during its flight.
    DiscoHanoi& disco = *std::exchange(discoPreso, {});
    const int torre = TrovaTorreDaCoordinataX(tocco.posizioneWorld.x);
    canInput = false;
    if (MossaCorretta(disco, torre)) {
        AumentaMosse();
        Sposta(disco, torre);
    } else {
        Play(suonoErrore);
    }
    // `Sposta` has already updated the slot after a legal move; otherwise this is still the old
    // one.
    const Vec3 posto = torri[disco.torre]->posizioniDischi[disco.posizioneSuTorre];
    MirvoTween::Muovi(disco.Owner(), posto, 0.2f)
        .SetCancellaTweenSimili()
        .SetOnComplete(*this, &ControllerHanoi::FineAnimazione);
    disco.Lascia();
}

bool ControllerHanoi::MossaCorretta(const DiscoHanoi& disco, int torre) const {
    // Over its own peg a held disc finds itself on top, and equal widths fail the test.
    const Handle<DiscoHanoi> cima = torri[torre]->PrendiDiscoInCima();
    return !cima || cima->larghezza < disco.larghezza;
}

void ControllerHanoi::Sposta(DiscoHanoi& disco, int torre) {
    torri[disco.torre]->TogliDisco(disco);
    // Read between removal and adding, or the disc could count itself as the one below.
    const Handle<DiscoHanoi> cima = torri[torre]->PrendiDiscoInCima();
    disco.torre = torre;
    disco.posizioneSuTorre = cima ? cima->posizioneSuTorre + 1 : 0;
    torri[torre]->AggiungiDisco(disco);
}

void ControllerHanoi::AumentaMosse() {
    scrittaMosse->text = std::to_string(++mosse);
}

void ControllerHanoi::FineAnimazione() {
    canInput = true;
    Play(suonoLegno, 1, 0.05f);
    if (!torri.back()->IsCompleta()) return;

    canInput = false;
    Log::Info("VINTO");
    MirvoTween::Punch(scrittaMosse->Owner(), 0.7f, 0.5f, 0.3f);
    MirvoTween::DelayedCall(
        Owner(), [this] { Play(suonoApplauso); }, 0.5f);
    MirvoTween::DelayedCall(
        Owner(), [this] { CreaTorre(); }, 1);
}

}  // namespace Toys::Hanoi
