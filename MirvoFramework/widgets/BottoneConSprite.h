#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/ui/Pointer.h"
#include "Engine/ui/UiGraphic.h"

namespace MirvoFramework {

using namespace Engine;

/// A button drawn frame by frame. It keeps drags to itself, so a list that it sits in stays still.
class BottoneConSprite : public Component, public PressHandler, public DragHandler {
public:
    using Fotogrammi = std::vector<TexturePtr>;

    /// Real seconds for each picture; 0 shows each for one frame.
    float velocitaAnimazione = 0;
    ClipPtr suonoPremuto;
    ClipPtr suonoLasciato;
    float randomPitchPremuto = 0;
    float randomPitchLasciato = 0;
    /// Shrinks a little while the button is held; may be none.
    Handle<Object> icona;
    Handle<UiImage> sfondo;
    /// Eases the icon's return to its full size.
    Curve curvaIcona;
    Fotogrammi spritePremuto;
    Fotogrammi spriteRelease;
    Fotogrammi spriteCancel;
    /// Raised on release.
    Event<> evento;

    bool isPressing = false;
    bool isReleasing = false;
    bool isCancelling = false;
    bool premuto = false;

    void Premuto();
    void Lasciato();
    void Cancellato();
    void PrintaStatus() const;

private:
    void OnPointerDown(const PointerEvent&) override { Premuto(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    Routine Mostra(Fotogrammi fotogrammi, bool* inCorso);
    void CancellaAnimazioni();
    void TornaARiposo(const Fotogrammi& fotogrammi, bool& inCorso);

    bool canPress = true;
};

}  // namespace MirvoFramework
