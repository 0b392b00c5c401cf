/*
 * Runs a stone-stacking toy in which stones appear one at a time in the sky and are dragged down
 * by a finger. `Avvio` clones the stones up front and brings in the first. `OnFrame` then brings
 * in the next whenever the latest has been lowered. A touch reaches `Pietra`, which forwards it to
 * the controller, and the controller holds at most one stone, tied to the finger that took it.
 * `PrendiPietra`, `OnBeginDrag`, `OnKeep` and `LasciaPietra` follow one another and share that
 * state.
 */
#include "Scripts/toys/physics/sassizen/SassiZen.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::SassiZen {

// `numSasso` indexes the collider points and the meshes alike, so the two lists must run in the
// same order. Until this has been called `controllerSassi` is unset and touches on the stone do
// nothing.
void Pietra::CreaSasso(int numSasso, SassiZen& creatore) {
    tipoPietra = numSasso;
    controllerSassi = creatore;
    meshCollider->SetPoints(creatore.colliderSassi[numSasso]);
    meshFilter->mesh = creatore.meshSassi[numSasso];
}

void Pietra::OnPress(Tocco& tocco) {
    if (controllerSassi) controllerSassi->PrendiPietra(*this, tocco);
}

void Pietra::OnRelease(Tocco& tocco) {
    if (controllerSassi) controllerSassi->LasciaPietra(tocco);
}

void SassiZen::OnStart() {
    Run(Avvio());
}

Routine SassiZen::Avvio() {
    for (int i = 0; i < numeroSassi; ++i) {
        sassi.push_back(sassoPrefab->Clone(Vec3(0), Quat(), containerSassi));
        // One clone a frame spreads the cost of creating them over the opening.
        co_await NextFrame();
    }
    MirvoTween::Alpha(sassiZenTutorial, 0, 1.5f);
    co_await Seconds(0.9f);
    MirvoTween::Scala(scrittaTutorial, 1.0f, 0.5f);
    co_await Seconds(0.3f);
    EntraPietra();
}

void SassiZen::EntraPietra() {
    if (pietreMesse >= numeroSassi - 1) return;
    Object& sasso = *sassi[pietreMesse];
    sasso.SetPosition(posizionePietraCielo->Position()).SetRotation(posizionePietraCielo->Rotation());
    sasso.SetLocalScale(0.0f);
    sasso.SetActive(true);
    int forma = oldRandomPietra;
    while (forma == oldRandomPietra) forma = Random().Range(0, static_cast<int>(meshSassi.size()));
    oldRandomPietra = forma;
    sasso.Get<Pietra>()->CreaSasso(forma, *this);
    if (!materialiSassi.empty())
        sasso.Get<Pietra>()->meshFilter->materials = {
            // The materials repeat in turn: with three of them, stones 0, 3 and 6 look alike.
            materialiSassi[pietreMesse % materialiSassi.size()]};
    MirvoTween::Scala(sasso, 1.0f, 0.25f).SetCurva(TipoCurvaAnimazione::BackOut);
    Play(suoniComparsa);
    // Raised last: up to here it is the index of the entering stone, and afterwards `pietreMesse -
    // 1` is the latest one, as `OnFrame` expects.
    ++pietreMesse;
}

void SassiZen::OnFrame() {
    if (pietreMesse < 1) return;
    const Handle<Object>& ultimo = sassi[pietreMesse - 1];
    // With the sky position at height 4, the next stone enters once the latest is below 3. The
    // newcomer starts at 4, so it does not set off another until it has been lowered too.
    if (ultimo && ultimo->Position().y < posizionePietraCielo->Position().y - 1) EntraPietra();
}

void SassiZen::PrendiPietra(Pietra& pietra, const Tocco& tocco) {
    // One stone at a time: a second finger neither takes another nor strands the first.
    if (pietraPresa) return;
    if (pietreMesse == 1) MirvoTween::Scala(scrittaTutorial, 0.0f, 0.2f);
    Body& corpo = *pietra.myRigid;
    // `Shake` passes over kinematic stones, so one that starts out kinematic hangs undisturbed
    // until it is first taken. Nothing here makes it kinematic again.
    corpo.SetKinematic(false);
    pietraPresa = pietra;
    ditoPresa = tocco.fingerId;
    corpo.gravityScale = 0;
    corpo.SetSpin({});
    Play(suoniPresa);
}

void SassiZen::OnBeginDrag(Tocco& tocco) {
    if (!pietraPresa || tocco.fingerId != ditoPresa) return;
    // Remembers where on the stone the finger holds it, so that the stone does not jump to centre
    // itself under the finger. Depth is left out, as stones are moved in x and y only.
    offsetTocco = tocco.posizioneWorld - pietraPresa->myRigid->Owner().Position();
    offsetTocco.z = 0;
    dragIniziato = true;
}

void SassiZen::OnKeep(Tocco& tocco) {
    // Waits for `OnBeginDrag`, since before it `offsetTocco` still belongs to an earlier drag.
    if (!pietraPresa || !dragIniziato || tocco.fingerId != ditoPresa) return;
    Body& corpo = *pietraPresa->myRigid;
    const Vec3 posizione = corpo.Owner().Position();
    Vec3 distanza = tocco.posizioneWorld - posizione;
    distanza.z = 0;
    if (Length(distanza) > 0.1f) {
        Vec3 verso = tocco.posizioneWorld - offsetTocco - posizione;
        verso.z = 0;
        // The speed grows with the distance left, so the stone slows as it arrives. With the
        // finger at x = 2, an offset of 0.3 and the stone at 1, it moves at 0.7 times
        // `potenzaDrag`.
        corpo.SetVelocity(verso * potenzaDrag);
    } else {
        // Close to the finger the stone coasts to a halt, losing half its speed in about 14 calls.
        corpo.SetVelocity(corpo.Velocity() * 0.95f);
    }
}

void SassiZen::LasciaPietra(const Tocco& tocco) {
    if (!pietraPresa || tocco.fingerId != ditoPresa) return;
    // Gives back the weight taken away in `PrendiPietra`, and must come before the handle is
    // cleared.
    pietraPresa->myRigid->gravityScale = 1;
    pietraPresa = {};
    ditoPresa = -1;
    dragIniziato = false;
}

// Sets a new random velocity in x and y in place of the old one, leaving out stones that have not
// entered yet and the one being held.
void SassiZen::Shake() {
    for (const Handle<Object>& sasso : sassi) {
        if (!sasso || !sasso->IsActive()) continue;
        const Handle<Pietra> pietra = sasso->Get<Pietra>();
        if (!pietra || pietra == pietraPresa || !pietra->myRigid) continue;
        if (pietra->myRigid->IsKinematic()) continue;
        pietra->myRigid->SetVelocity({Random().Range(-potenzaShake, potenzaShake),
                                      Random().Range(-potenzaShake, potenzaShake), 0});
    }
}

}  // namespace Toys::SassiZen
