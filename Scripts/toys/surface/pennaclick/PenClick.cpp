/*
 * Drives a two-rest push button with tweens: a press sends the plunger to its tension point, and
 * letting go swaps the stored rest and sends it on to the other one. `statoPenna` keeps the old
 * rest for the whole press, so the press takes its timing and ink from it, and the release its
 * target. `isPressing` pairs each press with a single letting go, whether by release or by sliding
 * off.
 */
#include "Scripts/toys/surface/pennaclick/PenClick.h"

#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PennaClick {

void PenClick::OnStart() {
    parteMovibile->SetLocalPosition(statoPenna == StatoPenna::RiposoGiu ? posizioneRiposoGiu
                                                                        : posizioneRiposoSu);
    inchiostro->emitting = false;
    scrittaClick->text = std::to_string(click);
}

void PenClick::OnPress(Tocco&) {
    if (!isPressing) PremiPenna();
}

void PenClick::OnRelease(Tocco&) {
    LasciaPenna();
}

void PenClick::OnExit(Tocco& tocco) {
    // Only the finger that holds the button lets it go by sliding off; another passing over it
    // does not.
    if (tocco.oggettoPremuto) LasciaPenna();
}

void PenClick::PremiPenna() {
    isPressing = true;
    // A settle may still be running; it is dropped so that two tweens do not pull the plunger at
    // once.
    MirvoTween::Cancella(parteMovibile);
    const float tempo = statoPenna == StatoPenna::RiposoGiu ? tempoPressione : tempoPressione / 2;
    MirvoTween::Muovi(parteMovibile, posizioneTensione, tempo)
        .SetLocalCoordinate()
        .SetCurva(curvaAnimazionePressione);

    VibrationManager::Instance()->VibraMedium(true, 0);
    Play(suoniPressione, 1, 0.1f, 1, 0, false, true);

    if (statoPenna == StatoPenna::RiposoSu) {
        particelle->Play();
        // Each time the tip comes out it draws its stroke afresh, so the track never grows.
        inchiostro->Clear();
        inchiostro->emitting = true;
    } else {
        inchiostro->emitting = false;
    }
}

void PenClick::LasciaPenna() {
    // After a slide off the button, the finger's later release must not toggle the pen a second
    // time.
    if (!isPressing) return;
    CambiaStatoPenna(statoPenna == StatoPenna::RiposoGiu ? StatoPenna::RiposoSu
                                                         : StatoPenna::RiposoGiu);
    VibrationManager::Instance()->VibraMedium(true, 0);
    Play(suoniRilascio, 1, 0.1f, 1, 0, false, true);
    isPressing = false;
}

void PenClick::CambiaStatoPenna(StatoPenna stato) {
    isReleasing = true;
    MirvoTween::Cancella(parteMovibile);
    statoPenna = stato;
    const bool giu = stato == StatoPenna::RiposoGiu;
    MirvoTween::Muovi(parteMovibile, giu ? posizioneRiposoGiu : posizioneRiposoSu,
                      giu ? tempoRitorno : tempoRitorno / 2)
        .SetLocalCoordinate()
        .SetCurva(curvaAnimazioneRitorno)
        .SetOnComplete([penna = Handle<PenClick>(*this)] {
            // The pen may be destroyed before the tween ends, so the handle is tested first.
            if (penna) penna->isReleasing = false;
        });
    scrittaClick->text = std::to_string(++click);
}

}  // namespace Toys::PennaClick
