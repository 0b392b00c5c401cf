/*
 * Runs a piggy bank that swallows coins and spits them out again. MangiaMonetePiggy reports a coin
 * that touches its trigger, and MonetaInserita hides it and puts it in a queue, from which
 * SputaMoneta later launches the one that went in first. Swallowing and spitting share isSputando,
 * which keeps a new spit from starting during either. MonetaPiggy gives a coin its mesh and
 * matching colliders.
 */
#include "Scripts/toys/physics/salvadanaio/ControllerPiggyBank.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Collider.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Salvadanaio {
namespace {

/// The coin's mesh as a plain sixteen-sided drum that fits round it: its stamped value and milled
/// rim would only make it shiver on the table, and never come to rest.
std::vector<Vec3> Punti(const Mesh& mesh) {
    const Bounds ingombro = mesh.LocalBounds();
    // Takes the coin to be round, centred on its origin and flat, with its axis along y.
    const float raggio = ingombro.max.x;
    std::vector<Vec3> punti;
    // One corner every 22.5 degrees, on both faces: 32 points.
    for (int i = 0; i < 16; ++i) {
        const float angolo = 2 * pi * i / 16;
        const Vec3 bordo(raggio * std::cos(angolo), 0, raggio * std::sin(angolo));
        punti.push_back(bordo + Vec3(0, ingombro.min.y, 0));
        punti.push_back(bordo + Vec3(0, ingombro.max.y, 0));
    }
    return punti;
}

}  // namespace

void MonetaPiggy::CambiaMoneta() {
    // The value of tipoMoneta is the index, so modelliMonete needs an entry for each kind, in the
    // same order.
    const MeshPtr& modello = modelliMonete[static_cast<size_t>(tipoMoneta)];
    meshFilter->mesh = modello;
    const std::vector<Vec3> punti = Punti(*modello);
    meshCollider->SetPoints(punti);
    meshColliderBlocker->SetPoints(punti);
}

// The bodies are looked up once, here; a coin added to the container later gets no push from
// OnPhysicsStep.
void ControllerPiggyBank::OnStart() {
    listaMonete = containerMonete->Children();
    listaMoneteRigid.clear();
    for (const Handle<Object>& moneta : listaMonete)
        listaMoneteRigid.push_back(moneta->Get<Body>());
    moneteInSalvadanaio.clear();
}

void ControllerPiggyBank::OnPhysicsStep() {
    const float limite = limiteMassimoRetro->Position().z;
    for (const Handle<Body>& corpo : listaMoneteRigid) {
        // Swallowed coins are inactive and are passed over; the others are pushed forward while
        // they lie behind the limit.
        if (corpo->Owner().IsActiveSelf() && corpo->Owner().Position().z < limite)
            corpo->ApplyForce(Axis::forward * (potenzaRitornoMoneteInCampo * Time::Delta()));
    }
}

void ControllerPiggyBank::MonetaInserita(Object& moneta) {
    VibrationManager::Instance()->VibraHeavy();
    // A finger that still holds the coin lets go of it, so that it cannot carry it in again.
    if (const Handle<Draggable> presa = moneta.Get<Draggable>()) presa->Lascia();
    moneteInSalvadanaio.push_back(moneta);
    ++monete;
    moneta.SetActive(false);
    Play(suoniMonetaDentro, 1, 0.08f, 0.7f);

    if (!isSputando) MirvoTween::Punch(salvadanaio, Vec3(1, 1.1f, 0.9f), 0.3f);
    // Blocks SputaMoneta for 0.31 seconds, just longer than the squash and the closed eye, which
    // take 0.3.
    isSputando = true;
    Play(suoniMaiale, 1, 0, 0.3f);
    ChiudiOcchio(0.3f);
    MirvoTween::DelayedCall(
        Owner(), [this] { isSputando = false; }, 0.31f);
}

void ControllerPiggyBank::SputaMoneta() {
    if (isSputando || moneteInSalvadanaio.empty()) return;
    Run(Sputa());
}

Routine ControllerPiggyBank::Sputa() {
    isSputando = true;
    VibrationManager::Instance()->VibraHeavy();
    MirvoTween::Punch(salvadanaio, Vec3(0.9f), 0.15f);
    Play(suoniMaiale, 1, 0, 0.3f);
    ChiudiOcchio(0.15f);

    const Handle<Object> moneta = moneteInSalvadanaio.front();
    // Taken out before the first wait, so that a later spit cannot pick the same coin.
    moneteInSalvadanaio.pop_front();
    const Handle<ConvexCollider> blocker = moneta->Get<MonetaPiggy>()->meshColliderBlocker;
    moneta->SetRotation(rotazioneMonetaDritta->Rotation()).SetActive(true);
    moneta->SetLayer(Strati::collideSoloConSeStesso);
    blocker->Owner().SetLayer(Strati::collideSoloConSeStesso);
    moneta->SetPosition(posizioneSputo->Position());
    Body& corpo = *moneta->Get<Body>();
    corpo.SetVelocity(Axis::up * potenzaSputo + Axis::right * Random().Range(-1.0f, 1.0f));
    // Clears any spin left from before the coin was swallowed.
    corpo.SetSpin({});

    co_await RealSeconds(0.16f);
    // The next spit may start now, while this coin keeps its temporary layer for 0.9 seconds more;
    // each run holds its own handles.
    isSputando = false;
    co_await RealSeconds(0.9f);
    // The coin may have been destroyed during the wait.
    if (!moneta) co_return;
    moneta->SetLayer(Layers::normal);
    blocker->Owner().SetLayer(Strati::nonCollideConDue);
}

void ControllerPiggyBank::ChiudiOcchio(float secondi) {
    // A second request while the eye is shut is dropped and does not lengthen the first.
    if (isChiudendoOcchio) return;
    Run(Chiudi(secondi));
}

Routine ControllerPiggyBank::Chiudi(float secondi) {
    isChiudendoOcchio = true;
    occhioAperto->SetActive(false);
    occhioChiuso->SetActive(true);
    co_await RealSeconds(secondi);
    occhioAperto->SetActive(true);
    occhioChiuso->SetActive(false);
    isChiudendoOcchio = false;
}

void MangiaMonetePiggy::OnOverlapBegin(Collider& other) {
    Log::Info("Moneta inserita!");
    // MonetaInserita hides and queues the object it is given, so it gets the one that carries the
    // body, not just the collider's.
    controllerPiggy->MonetaInserita(other.BodyObject());
}

}  // namespace Toys::Salvadanaio
