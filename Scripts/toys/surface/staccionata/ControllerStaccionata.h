#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Staccionata {

/// Paints a wooden fence with a brush that follows the finger. A release on a fully painted fence
/// counts a metre: the landscape scrolls on, and a bare fence rises out of the ground.
class ControllerStaccionata : public Component {
public:
    /// How fast the brush turns towards where it is going, per second; about 12.
    float lerpRotazione = 0;
    /// Seconds that the landscape takes to scroll on; about 1.
    float velocitaSpostamento = 0;

    /// The layers of the landscape, from the front to the back.
    Handle<Object> livelloErba, livelloStaccionata, livelloSfondo, livelloNuvole;
    /// How far each layer scrolls to the left for each fence, in world units. A fence's must clear
    /// the place where the next one rises.
    float incrementoErba = 0, incrementoStaccionata = 0, incrementoSfondo = 0, incrementoNuvole = 0;
    /// The x at which a layer, whose pattern repeats, jumps back to where it began.
    float coordinataResetErba = 0, coordinataResetSfondo = 0, coordinataResetNuvole = 0;

    MaterialPtr materialeStaccionataDaDipingere, materialeStaccionataDipinta;
    Handle<Object> staccionataCorrente, staccionataVecchia;

    Handle<Object> pennelloTransform;
    Handle<TrailRenderer> pennelloScia;
    /// The brush in the hand, which leans back from the way that it is going, and the point ahead
    /// of it that it turns towards.
    Handle<Object> pennelloMesh, direzione;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Handle<ParticleSystem> particellaTerra;
    Clips suoniPennello, suonoTerra, suoniMetro;
    Handle<Touchable> triggerTouchable;
    Handle<UiText> scrittaMetri;
    Handle<Object> posizioneStaccionataSotterrata, posizioneStaccionataNormale;

    bool toccoGiu = false;
    bool isMovingMondo = false;
    int metriDipinti = 0;
    bool canTap = false;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// Ends the stroke, without a look at the fence.
    void OnCancel(Tocco& tocco);
    void CambiaStaccionata();
    void SetCanTap(bool valore);
    /// The share of the fence that is painted, 0..100.
    int IsPulito();

private:
    static constexpr int canaleSuono = 3;

    void OnStart() override;

    Routine Avvio();
    Routine CambiaStaccionataCoroutine();
    void SuonaPennello();

    /// The finger that holds the brush; none between strokes.
    ToccoPtr dito;
    float coordinataInizialeErba = 0, coordinataInizialeSfondo = 0, coordinataInizialeNuvole = 0;
};

}  // namespace Toys::Staccionata
