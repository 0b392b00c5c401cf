/*
 * Runs the cup game: the ball entering the trigger adds a point and starts `Canestro`, which
 * cheers, waits, sends the cup to its next place and returns the ball. `canScore` is shut from the
 * landing until the ball is back, so a ball that bounces in and out of the trigger counts once.
 * The cup's jump runs as a routine of its own.
 */
#include "Scripts/toys/physics/bicchiere/GestoreCestinismo.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Bicchiere {

void GestoreCestinismo::OnStart() {
    AvviaRilevatoreShake();
    scritta->text = std::to_string(buche);
}

void GestoreCestinismo::OnFrame() {
    ScuotiSeAgitato(std::span(&pallina, 1));
}

void GestoreCestinismo::OnOverlapBegin(Collider& other) {
    if (!canScore || other.BodyObject().tag != "Player") return;
    scritta->text = std::to_string(++buche);
    canScore = false;
    if (festa) festa->Play();
    Run(Canestro());
}

Routine GestoreCestinismo::Canestro() {
    Play(suonoVittoria);
    co_await Seconds(0.5f);

    // Goes round the places in order: with three, 2 is followed by 0. The list must not be empty.
    posCasuale = (posCasuale + 1) % static_cast<int>(posizioni.size());
    // Not awaited: the ball returns while the cup is still moving.
    Run(Salta(*posizioni[posCasuale]));
    // The spin is kept: only the flight stops.
    if (presa) presa->Lascia();
    pallina->Owner().SetPosition(posPallinaIniziale->Position());
    pallina->SetVelocity({});
    Play(suoniRitorno, 1, 0.1f, 0.5f);
    canScore = true;
}

Routine GestoreCestinismo::Salta(const Object& posto) {
    // It sinks into its place and rises from the next, so that it never sweeps through a shelf.
    Play(suoniSalto, 1, 0.1f, 0.5f);
    MirvoTween::Cancella(bicchiere);
    MirvoTween::Scala(bicchiere, 0.0f, tempoSalto / 2).SetCurva(TipoCurvaAnimazione::BackIn);
    co_await Seconds(tempoSalto / 2);
    // Moved while its scale is zero, halfway through `tempoSalto`.
    bicchiere->SetPosition(posto.Position()).SetRotation(posto.Rotation());
    MirvoTween::Scala(bicchiere, 1.0f, tempoSalto / 2).SetCurva(TipoCurvaAnimazione::BackOut);
    co_await Seconds(tempoSalto / 2);
    Play(suoniAtterraggio, 1, 0.1f);
}

void Bicchiere::OnStart() {
    const Color colore = colori[Random().Range(0, static_cast<int>(colori.size()))];
    for (const Handle<MeshRenderer>& sprite : sprites) sprite->tint = colore;
}

}  // namespace Toys::Bicchiere
