/*
 * Runs a shave that starts over by itself: `Avvio` gathers the blobs of foam and calls `Inizia`,
 * and `Schiuma` sprays them on and opens input. The razor trails the finger, `BarbaRasoio` shrinks
 * the blobs it touches and reports them to `TogliSchiuma`, and when the count reaches
 * `numeroBolle`, `Reset` slides the view away and back and starts the foam again. The lists of
 * blobs share one index and must be filled together.
 */
#include "Scripts/toys/surface/barba/ControllerBarba.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Barba {
namespace {

constexpr float yCiglia = 4.3f, ySalto = 4.4f;
/// How far the view slides out at a reset, and in how long.
constexpr float scorrimento = 9, tempoScorrimento = 0.2f;

}  // namespace

Routine ControllerBarba::Avvio() {
    wantedPosition = rasoio->Position();
    posizioneInizialBomboletta = bomboletta->Position();
    canInput = false;
    co_await RealSeconds(0.1f);
    PrendiReferences();
    co_await RealSeconds(0.5f);
    Inizia();
    // The foam trembles, hidden blobs too.
    for (;;) {
        for (size_t i = 0; i < schiumaDaBarbaMesh.size(); ++i) {
            // Measured from the recorded place and not the current one, so the trembling never
            // adds up to a drift.
            schiumaDaBarbaMesh[i]->SetPosition(posizioniInizialiSchiumaDaBarba[i] +
                                               Random().InsideSphere() * 0.008f);
        }
        co_await RealSeconds(0.05f);
    }
}

void ControllerBarba::PrendiReferences() {
    schiumaDaBarbaObject.clear();
    schiumaDaBarbaTransform.clear();
    schiumaDaBarbaMesh.clear();
    posizioniInizialiSchiumaDaBarba.clear();
    for (const Handle<Object>& bolla : containerSchiumaDaBarba->Children()) {
        schiumaDaBarbaObject.push_back(bolla);
        schiumaDaBarbaTransform.push_back(bolla);
        schiumaDaBarbaMesh.push_back(bolla->Child(0));
        posizioniInizialiSchiumaDaBarba.push_back(bolla->Child(0)->Position());
    }
    numeroBolle = static_cast<int>(schiumaDaBarbaObject.size());
}

void ControllerBarba::Inizia(bool daReset) {
    if (isStarting && !daReset) return;
    // An old run may still be in its last three seconds; left alone it would hide the can in the
    // middle of the new spray.
    sequenzaSchiuma.Stop();
    sequenzaSchiuma = Run(Schiuma());
}

Routine ControllerBarba::Schiuma() {
    canInput = false;
    isStarting = true;
    animazioneBomboletta->Play();
    AudioManager::Instance()->Play(suonoAgitaBomboletta);
    co_await Seconds(1.2f);
    for (size_t i = 0; i < schiumaDaBarbaMesh.size(); ++i) {
        // Shaving shrank it to nothing, so its size comes back before it shows.
        schiumaDaBarbaMesh[i]->SetLocalScale(0.9f);
        schiumaDaBarbaObject[i]->SetActive(true);
    }
    containerSchiumaDaBarba->SetActive(true);
    barba->SetActive(false);
    co_await Seconds(1);
    canInput = true;
    co_await Seconds(3);
    bomboletta->SetActive(false);
    isStarting = false;
}

void ControllerBarba::OnPress(Tocco& tocco) {
    if (canInput) rasoio->SetPosition(tocco.posizioneWorld);
}

void ControllerBarba::OnKeep(Tocco& tocco) {
    if (!canInput || !tocco.isOnGameObject) return;
    wantedPosition = tocco.posizioneWorld;
    const Vec3 su = Lerp(rasoio->Up(), -tocco.deltaPosizioneWorld, Clamp01(Time::Delta() * 50));
    // With a frame of 0.02 seconds or more and a still finger `su` is zero, which gives no
    // direction: the razor keeps its turn.
    if (LengthSquared(su) > 1e-8f) rasoio->SetRotation(LookRotation(Axis::forward, su));
}

void ControllerBarba::OnFrame() {
    rasoio->SetPosition(
        Lerp(rasoio->Position(), wantedPosition, Clamp01(Time::Delta() * velocitaLerp)));
    timerCambiaOcchio += Time::Delta();
    if (timerCambiaOcchio > sogliaCambiaOcchio) MuoviOcchi();
}

void ControllerBarba::MuoviOcchi() {
    sogliaCambiaOcchio = Random().Range(0.5f, 2.0f);
    timerCambiaOcchio = 0;
    const Vec3 razor = rasoio->Position();
    posizioneLookOcchio = {razor.x, razor.y, -30};
    // Taken from the origin for both eyes, so they stay parallel: with the razor at (3, 2) both
    // turn to (-3, -2, 30).
    const Quat sguardo = LookRotation(-posizioneLookOcchio, Axis::up);
    for (const Handle<Object>& occhio : {occhioSX, occhioDX}) {
        MirvoTween::Ruota(occhio, sguardo, 0.2f).SetCancellaTweenSimili();
    }
}

void ControllerBarba::TogliSchiuma() {
    Play(suonoSchiumaTolta, 1, 0.3f, 0.3f, 0, true, true);
    if (++schiumaTolta >= numeroBolle) Resetta();
}

void ControllerBarba::Resetta() {
    if (!isResetting) Run(Reset());
}

Routine ControllerBarba::Reset() {
    isResetting = true;
    schiumaTolta = 0;
    Play(suonoFinito);
    MirvoTween::MuoviY(sopracciglia, ySalto, 0.15f).SetFrom(yCiglia).SetLocalCoordinate();
    // Waits out the 0.15 seconds of the rise, then brings the brows down.
    MirvoTween::MuoviY(sopracciglia, yCiglia, 0.3f)
        .SetFrom(ySalto)
        .SetDelay(0.15f)
        .SetLocalCoordinate();
    co_await RealSeconds(1);
    MirvoTween::MuoviX(telecamera, scorrimento, tempoScorrimento).SetFrom(0);
    co_await RealSeconds(0.2f);
    barba->SetActive(true);
    // Jumps from 9 to -9 while the face is out of view, so the slide seems to go on in one
    // direction.
    MirvoTween::MuoviX(telecamera, 0, tempoScorrimento).SetFrom(-scorrimento);
    isResetting = false;
    bomboletta->SetActive(true).SetPosition(posizioneInizialBomboletta);
    // Forced, as `isStarting` may still be true after a quick shave.
    Inizia(true);
}

void BarbaRasoio::OnOverlapBegin(Collider& altro) {
    // Foam that appears under the resting razor waits for the finger.
    if (!controllerBarba->canInput) return;
    const Handle<Object> mesh = altro.Owner().Child(0);
    // A blob still shrinking has been counted; without this a second touch within its 0.1 seconds
    // would count it again.
    if (!mesh || MirvoTween::IsTweening(mesh)) return;
    const Handle<Object> bolla = altro.Owner();
    MirvoTween::Scala(mesh, 0, 0.1f).SetOnComplete([bolla] { bolla->SetActive(false); });
    controllerBarba->TogliSchiuma();
}

}  // namespace Toys::Barba
