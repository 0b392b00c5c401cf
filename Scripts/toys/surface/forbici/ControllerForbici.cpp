/*
 * Runs the scissors through a row of strands: a press closes the blades, and the release opens
 * them and slides them to the next uncut strand. Once all are cut, input is locked while the
 * scissors leave, the strands grow back and the scissors return. `SetCanTap` is the gate for all
 * of this, and a separate set of handlers moves a finger object with the touch.
 */
#include "Scripts/toys/surface/forbici/ControllerForbici.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Forbici {
namespace {

/// Where the scissors stand, for each strand, against the strand's x.
constexpr float scartoForbici = -3;
/// The reset slide: out to the right, then in from the left to the first strand.
constexpr float xUscita = 49.5f, xEntrata = -16.5f, xRitorno = -1;
constexpr float tempoScorrimento = 0.5f;

}  // namespace

Routine ControllerForbici::Inizio() {
    colliderForbice->SetActive(false);
    forbiceSu->SetRotation(rotazioneForbiceSuAperta->Rotation());
    forbiceGiu->SetRotation(rotazioneForbiceGiuAperta->Rotation());
    co_await Seconds(0.5f);
    SetCanTap(true);
}

// Taps and the cutting collider go on and off together, so the scissors cut nothing while they
// slide past the strands during a reset.
void ControllerForbici::SetCanTap(bool valore) {
    canTap = valore;
    colliderForbice->SetActive(valore);
}

void ControllerForbici::Ruota(Handle<Object> lama, Handle<Object> verso, float tempo,
                              const Curve& curva) {
    // Cancelling the earlier turn matters when a release comes before the blades have closed:
    // otherwise two tweens would pull the same blade.
    MirvoTween::Ruota(lama, verso->Rotation(), tempo).SetCurva(curva).SetCancellaTweenSimili();
}

void ControllerForbici::OnPress() {
    if (!canTap) return;
    premuto = true;
    Play(suoniForbiciChiuse, 1, 0, 1, 4, false, true);
    Ruota(forbiceSu, rotazioneForbiceSuChiusa, velocitaChiusura, curvaChiusura);
    Ruota(forbiceGiu, rotazioneForbiceGiuChiusa, velocitaChiusura, curvaChiusura);
}

void ControllerForbici::OnRelease() {
    // The exchange clears `premuto` as it reads it, so a release without a press before it neither
    // sounds nor moves the scissors.
    if (!canTap || !std::exchange(premuto, false)) return;
    Play(suoniForbiciAperte, 1, 0, 1, 4, false, true);
    Ruota(forbiceSu, rotazioneForbiceSuAperta, velocitaApertura, curvaApertura);
    Ruota(forbiceGiu, rotazioneForbiceGiuAperta, velocitaApertura, curvaApertura);

    // The scissors stop 3 short of the strand: one at x = 2 brings them to -1. With no strand
    // found they stay where they are.
    if (const Handle<Capello> prossimo = TrovaPrimoCapelloNonTagliato()) {
        tweenMovimento =
            MirvoTween::MuoviX(forbici, prossimo->Owner().Position().x + scartoForbici,
                               velocitaMovimento)
                .SetCancellaTweenSimili();
    }
    const bool tuttiTagliati =
        std::ranges::all_of(capelli, [](const auto& capello) { return capello->tagliato; });
    // Asked of all the strands and not inferred from an empty search, because the search skips
    // uncut strands that stand left of the first.
    if (tuttiTagliati) {
        SetCanTap(false);
        Run(Ricresci());
    }
}

Handle<Capello> ControllerForbici::TrovaPrimoCapelloNonTagliato() const {
    if (capelli.empty()) return {};
    const Handle<Capello>& primo = capelli.front();
    if (!primo->tagliato) return primo;
    const float xPrimo = primo->Owner().Position().x;
    // Returns the first match in list order, not the nearest, so `capelli` has to run from left to
    // right for the scissors to advance strand by strand.
    for (const Handle<Capello>& capello : capelli) {
        if (!capello->tagliato && capello->Owner().Position().x > xPrimo) return capello;
    }
    return {};
}

Routine ControllerForbici::Ricresci() {
    co_await NextFrame();
    MirvoTween::MuoviX(forbici, xUscita, tempoScorrimento).SetCancellaTweenSimili();
    co_await Seconds(tempoScorrimento);
    // The wait above lasts as long as the slide, so the strands regrow once the scissors are out
    // at 49.5. They then jump to -16.5 and come in from the left.
    for (const Handle<Capello>& capello : capelli) capello->Resetta();
    MirvoTween::MuoviX(forbici, xRitorno, tempoScorrimento).SetFrom(xEntrata);
    co_await Seconds(tempoScorrimento);
    SetCanTap(true);
}

void ControllerForbici::OnPressDito(Tocco& tocco) {
    if (!tocco.isOnGameObject) return;
    // Moved before its collider is switched on, so that it does not touch anything at the place
    // where the last press left it.
    dito->SetPosition(tocco.posizioneWorld);
    ditoCollider->SetEnabled(true);
}

void ControllerForbici::OnKeepDito(Tocco& tocco) {
    if (!tocco.isOnGameObject) return;
    // The share of the gap closed in this frame; clamped to 1, so a long frame lands on the finger
    // and not beyond it.
    const float passo = Clamp01(Time::Delta() * velocitaLerpDito);
    dito->SetPosition(Lerp(dito->Position(), tocco.posizioneWorld, passo));
    if (tocco.deltaPosizioneWorld != Vec3(0)) VibrationManager::Instance()->Vibra(6, true, 100);
}

void ControllerForbici::SetOssaElasticheUpdateRate(float rate) {
    for (const Handle<Capello>& capello : capelli) capello->ossaElastiche->updateRate = rate;
}

void ControllerForbici::SetOssaElasticheDistanceRate(float distanza) {
    for (const Handle<Capello>& capello : capelli) capello->ossaElastiche->maxDistance = distanza;
}

}  // namespace Toys::Forbici
