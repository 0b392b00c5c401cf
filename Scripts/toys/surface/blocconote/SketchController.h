#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Tocco.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::BloccoNote {

/// The plainest drawing toy: one pencil, which a finger sets down on the paper and draws with.
class SketchController : public Component {
public:
    /// The pencil, whose origin is its point.
    Handle<Object> matita;
    /// The stroke that its point leaves, seen only by the paint surface.
    Handle<TrailRenderer> scia;
    /// Per second; 100 follows the finger all but at once.
    float velocitaLerp = 100;
    /// The pencil set down on the paper.
    Clips suoniHit;
    /// The pencil's scratch, which follows its speed while it draws.
    Handle<ToyKit::SuonoVariaConVelocita> suonoTrascinamento;
    Handle<CameraDrawTexture> scriptCheDisegna;
    /// The paper, which shows the mask as "_Splatmap".
    MaterialPtr materialeCarta;
    /// The pad that shakes a little when it is cleared, and the sound of that.
    Handle<Object> blocco;
    Clips suoniCancella;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnBeginDrag(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// Wipes the drawing.
    void Cancella();
    bool IsCancellando() const;

    bool IsDisegnando() const { return scia->emitting; }

private:
    void Solleva();

    /// Only the finger that set the pencil down moves it; any other is ignored.
    ToccoPtr dito;
    /// Set for the frame in which a line begins.
    bool ferma = false;
    RoutineHandle sollevamento;
    TweenHandle cancellazione;
};

}  // namespace Toys::BloccoNote
