#include "Scripts/toys/surface/blocconote/SketchController.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::BloccoNote {
namespace {

/// How far the pencil is lifted off the paper between strokes.
constexpr float altezzaSollevata = 0.05f;
/// Seconds for the drawing to fade away.
constexpr float durataCancellazione = 0.35f;

}  // namespace

void SketchController::Inizializza(const RenderTexturePtr& splatmap) {
    materialeCarta->Set("_Splatmap", splatmap);
}

void SketchController::OnPress(Tocco& tocco) {
    if (dito || IsCancellando()) return;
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
    if (IsCancellando()) return;
    Play(suoniCancella, 1, 0.1f, 0.6f);
    MirvoTween::Punch(blocco, 1.02f, 1, 0.25f);
    // The drawing fades off the sheet rather than vanishing, and the pencil waits until it has.
    cancellazione = MirvoTween::Valore(Owner(), 1.0f, 0.0f, durataCancellazione)
                        .SetOnUpdate([this](float resto) { materialeCarta->Set("_Tratto", resto); })
                        .SetOnComplete([this] {
                            scia->Clear();
                            scriptCheDisegna->Resetta();
                            materialeCarta->Set("_Tratto", 1.0f);
                        });
}

bool SketchController::IsCancellando() const {
    return MirvoTween::IsTweening(cancellazione);
}

}  // namespace Toys::BloccoNote
