#include "Scripts/toys/surface/blocconote/SketchController.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::BloccoNote {
namespace {

/// How far the pencil is lifted off the paper between strokes.
constexpr float altezzaSollevata = 0.05f;

}  // namespace

void SketchController::Inizializza(const RenderTexturePtr& splatmap) {
    materialeCarta->Set("_Splatmap", splatmap);
}

void SketchController::OnPress(Tocco& tocco) {
    if (dito) return;
    dito = tocco.Ptr();
    sollevamento.Stop();
    FinisciTratto(*scia);
    matita->SetPosition(tocco.posizioneWorld);
    Play(suoniHit, 1, 0, 0.3f, 1);
}

void SketchController::OnBeginDrag(Tocco& tocco) {
    if (dito.get() != &tocco) return;
    scia->Clear();
    scia->emitting = true;
    suonoTrascinamento->attivo = true;
    // The pencil stays where the finger came down for this frame, so that the line begins there.
    ferma = true;
}

void SketchController::OnDrag(Tocco& tocco) {
    if (dito.get() != &tocco || std::exchange(ferma, false)) return;
    matita->SetPosition(
        Lerp(matita->Position(), tocco.posizioneWorld, Clamp01(Time::Delta() * velocitaLerp)));
}

void SketchController::OnRelease(Tocco& tocco) {
    if (dito.get() != &tocco) return;
    dito.reset();
    ferma = false;
    suonoTrascinamento->attivo = false;
    if (!scia->emitting) {
        Solleva();
        return;
    }
    // A quick finger may lift with a last move that no drag has followed: the line goes there
    // in this frame, and the pencil leaves the paper in the next.
    matita->SetPosition(tocco.posizioneWorld);
    sollevamento = After(NextFrame(), [this] {
        scia->emitting = false;
        Solleva();
    });
}

void SketchController::Solleva() {
    matita->SetPosition(matita->Position() + altezzaSollevata * Axis::up);
}

void SketchController::Cancella() {
    scia->Clear();
    scriptCheDisegna->Resetta();
    Play(suoniCancella, 1, 0.1f, 0.6f);
    MirvoTween::Punch(blocco, 1.02f, 1, 0.25f);
}

}  // namespace Toys::BloccoNote
