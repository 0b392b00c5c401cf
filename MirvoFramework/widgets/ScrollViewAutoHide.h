#pragma once

#include "Engine/ui/ScrollView.h"

namespace MirvoFramework {

using namespace Engine;

class Tween;

/// Slides a vertical list's scroll bar in while the list moves, and out once it has come to rest.
class ScrollViewAutoHide : public Component {
public:
    enum class Stato { Nascosto, Visibile, StoScomparendo, StoComparendo };

    /// Seconds that the bar takes to slide in and out, and waits before it goes.
    float velocitaComparsa = 0.3f;
    float velocitaScomparsa = 0.5f;
    float delayPerNascondere = 1;
    Handle<ScrollView> scrollRect;
    Handle<UiRect> scrollBar;
    /// How far to the right the bar hides, in canvas units.
    float distanzaNascosto = 30;
    Stato stato = Stato::Nascosto;

    void Compari();
    void Scompari();

private:
    void OnStart() override;
    void OnFrame() override;

    Tween& Scorri(float x, float tempo, Stato statoFinale);

    float oldValoreScrollRect = 0;
    Vec2 posizioneIniziale;
};

}  // namespace MirvoFramework
