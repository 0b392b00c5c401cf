/*
 * Deals the heap once in `Crea`, then renews only its target each round. `bustaScelta` picks the
 * template from which both the target and the sample are copied, so the two match. The target
 * keeps the last slot of `listaBusteObj` and the deepest `z`, and the other methods rely on that.
 * A find runs from `Trovato` through `Reset` to `Ricostruisci`, with `bloccoIsResetting` active in
 * between.
 */
#include "Scripts/toys/music/buste/EnvelopeController.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Buste {

using namespace MirvoFramework;

namespace {

Quat GiroACaso() {
    return Euler(0, 0, Random().Range(0.0f, 360.0f));
}

}  // namespace

Vec2 EnvelopeController::PostoACaso() const {
    return {Random().Range(limiteSx->Position().x, limiteDx->Position().x),
            Random().Range(limiteGiu->Position().y, limiteSu->Position().y)};
}

Handle<Object> EnvelopeController::Copia(const Object& modello, Vec3 posto) {
    Object& busta = modello.Clone(posto, GiroACaso(), container);
    busta.SetActive(true);
    return busta;
}

void EnvelopeController::CreaCampione() {
    const Object& modello = *listaBusteCuorePrefab[bustaScelta];
    Object& campione =
        modello.Clone(postoLetteraDaCercare->Position(), Quat(), postoLetteraDaCercare);
    // Physics must not carry the sample away from its card.
    campione.Get<Body>()->SetKinematic(true);
    // A copy of the envelope to find would win when touched: the sample is only to be looked at.
    for (const auto& tocco : campione.GetAll<Touchable>()) tocco->Destroy();
    campione.SetLayerOfTree(Layers::normal);
    campione.SetActive(true);
    letteraDaCercare = campione;
}

void EnvelopeController::Crea() {
    const int modelli = static_cast<int>(listaBusteCuorePrefab.size());
    bustaScelta = Random().Range(0, modelli);
    for (int i = 0; i < busteDaCreare; ++i) {
        // Each envelope lies 0.005 farther from the camera than the one before, so 14 of them end
        // at 0.07. `z` then stays there for the targets of later rounds.
        z += 0.005f;
        const Vec3 posto(PostoACaso(), z);
        if (i == busteDaCreare - 1) {
            listaBusteObj.push_back(Copia(*listaBusteCuorePrefab[bustaScelta], posto));
            CreaCampione();
        } else {
            const int scelta = Random().Range(0, static_cast<int>(listaBustePrefab.size()));
            listaBusteObj.push_back(Copia(*listaBustePrefab[scelta], posto));
        }
    }
    shakeScript->SetRigidbody(listaBusteObj);
    for (const Handle<Object>& modello : listaBustePrefab) modello->SetActive(false);
    for (const Handle<Object>& modello : listaBusteCuorePrefab) modello->SetActive(false);
}

void EnvelopeController::Trovato() {
    // A second find during the delay would schedule a second rebuild.
    if (bloccoIsResetting->IsActiveSelf()) return;
    Log::Info("Trovato!");
    Play(suonoTrovato);
    // The pair swells together, so that the eye sees which one it was.
    MirvoTween::Punch(listaBusteObj.back(), 1.25f);
    MirvoTween::Punch(letteraDaCercare, 1.25f);
    Reset();
}

void EnvelopeController::RumoreShake() {
    Play(suonoShake, 1, 0.1f, 0.5f, 1, true);
}

void EnvelopeController::Reset() {
    bloccoIsResetting->SetActive(true);
    // Runs on unscaled time, so a slowed or stopped game clock can't leave the heap blocked.
    MirvoTween::DelayedCall(
        Owner(), [this] { Ricostruisci(); }, 1)
        .SetIgnoreTimeScale();
}

void EnvelopeController::Ricostruisci() {
    listaBusteObj.back()->Destroy();
    letteraDaCercare->Destroy();
    bustaScelta = Random().Range(0, static_cast<int>(listaBusteCuorePrefab.size()));
    // Reuses the last slot and depth, so the heap keeps its size and its target stays at the
    // bottom.
    listaBusteObj.back() = Copia(*listaBusteCuorePrefab[bustaScelta], Vec3(PostoACaso(), z));
    CreaCampione();
    for (std::size_t i = 0; i + 1 < listaBusteObj.size(); ++i) {
        Body& corpo = *listaBusteObj[i]->Get<Body>();
        // Only x and y change: each envelope keeps its own depth, and so its order in the heap.
        // Stopping it drops the speed left from before the move.
        corpo.MoveTo(Vec3(PostoACaso(), listaBusteObj[i]->Position().z));
        corpo.Stop();
    }
    shakeScript->SetRigidbody(listaBusteObj);
    bloccoIsResetting->SetActive(false);
}

}  // namespace Toys::Buste
