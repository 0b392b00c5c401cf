#pragma once

#include "Engine/animation/TimelinePlayer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiGraphic.h"
#include "Engine/ui/UiSlider.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Unghie {

/// Paints a fingernail with a polish brush that the finger steers like a touch pad: the brush goes
/// by the finger's movement, not to where it is. A slider picks the colour and a button the tool.
class ControllerNailPaint : public Component {
public:
    /// The brush's x limits.
    Handle<Object> limiteDestro, limiteSinistro;
    /// Rolled by the tilt, `potenzaTilt` degrees for each g across the screen; 5 is a lean.
    Handle<Object> telecamera;
    float potenzaTilt = 5;
    Handle<CameraDrawTexture> scriptCheDisegna;
    /// Pitched up as the finger comes in.
    Handle<Object> pernoCamera;
    /// "Entra" brings the finger in and "Esci" takes it away.
    Handle<TimelinePlayer> animatoreDito;
    /// Moved by the finger; the three tools ride on it and only the chosen one is active.
    Handle<Object> pernoSmalto;
    Handle<Object> strumentoPennellone, strumentoPennellino, strumentoGlitter;
    /// The brush always leans towards it, as from a hand.
    Handle<Object> centro;
    /// The share of the finger's movement that the brush makes in a 60th of a second: 60 is one to
    /// one.
    float velocitaLerp = 60;
    MaterialPtr materialeUnghia;
    Handle<UiSlider> sliderColori;
    /// Over the nail: only there do the brushes sound and buzz.
    Box boxSuono;
    Handle<ToyKit::SuonoVariaConVelocita> suonoPennellone, suonoPennellino, suonoGlitter;
    TexturePtr spriteStrumentoPennellino, spriteStrumentoPennellone, spriteStrumentoGlitter;
    Handle<UiImage> immagineStrumento;
    std::vector<Color> coloriDisponibili;
    Handle<SpriteRenderer> spriteDisegnaPennellone, spriteDisegnaPennellino;
    Handle<TrailRenderer> trailDisegnaPennellone, trailDisegnaPennellino;
    /// The glitter that lands in the mask, and the glitter that is seen flying.
    Handle<ParticleSystem> particelleGlitter, particelleVisiveGlitter;
    MaterialPtr materialePennellino;
    /// The slider's knob.
    Handle<UiImage> colorPicker;
    Clips suoniStrumento, suoniDito;

    /// 0 the big brush, 1 the small one, 2 the glitter.
    int strumentoCorrente = 0;
    int coloreSelezionato = 0;
    /// While the nail is changed, and for the first second.
    bool isTogliendoUnghia = false;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// Bound to the accelerometer, in g.
    void OnMuovi(Vec3 accelerazione);
    void CambiaColore(float valore);
    void CambiaStrumento();
    void TogliUnghia();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine Avvio();
    void PostInizializza();
    Routine TogliUnghiaCoroutine();
    /// What the mask's alpha says: 1 is polish, a half is glitter.
    void ScriviColoreAttivo();

    Vec3 posizioneInizialePernoSmalto;
    /// The finger that steers the brush; a second one is not the brush's.
    ToccoPtr dito;
};

}  // namespace Toys::Unghie
