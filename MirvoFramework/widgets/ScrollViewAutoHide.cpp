/*
 * Compares the list's vertical position with the last frame's and drives the bar from the result.
 * A change slides the bar in, and an unchanged position while it is fully visible starts the
 * delayed slide out. The tweens set the two resting states as they complete.
 */
#include "MirvoFramework/widgets/ScrollViewAutoHide.h"

#include "MirvoFramework/tween/MirvoTween.h"

namespace MirvoFramework {

void ScrollViewAutoHide::Compari() {
    stato = Stato::StoComparendo;
    Scorri(posizioneIniziale.x, velocitaComparsa, Stato::Visibile);
}

void ScrollViewAutoHide::Scompari() {
    stato = Stato::StoScomparendo;
    Scorri(posizioneIniziale.x + distanzaNascosto, velocitaScomparsa, Stato::Nascosto)
        .SetDelay(delayPerNascondere);
}

void ScrollViewAutoHide::OnStart() {
    posizioneIniziale = scrollBar->AnchoredPosition();
    scrollBar->SetAnchoredX(posizioneIniziale.x + distanzaNascosto);
    oldValoreScrollRect = scrollRect->NormalizedPosition().y;
}

void ScrollViewAutoHide::OnFrame() {
    const float valore = scrollRect->NormalizedPosition().y;
    if (std::exchange(oldValoreScrollRect, valore) == valore) {
        if (stato == Stato::Visibile) Scompari();
    } else if (stato != Stato::StoComparendo) {
        // Movement during the wait or the slide out ends that tween first. `Scorri` starts from
        // the bar's present x, so the bar turns back without a jump.
        MirvoTween::Cancella(scrollBar->Owner());
        Compari();
    }
}

Tween& ScrollViewAutoHide::Scorri(float x, float tempo, Stato statoFinale) {
    return MirvoTween::Valore(scrollBar->Owner(), scrollBar->AnchoredPosition().x, x, tempo)
        .SetOnUpdate([barra = scrollBar](float valore) { barra->SetAnchoredX(valore); })
        .SetOnComplete([self = Handle(*this), statoFinale] {
            if (self) self->stato = statoFinale;
        });
}

}  // namespace MirvoFramework
