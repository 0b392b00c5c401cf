#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Touchable.h"
#include "Scripts/toys/surface/common/Pittura.h"

namespace Toys::Fornello {

/// Scrubs the grease off a gas stove with a sponge that follows the finger, counts how clean it
/// is once a second while the finger is down, and brings a dirty stove when it is spotless.
class ControllerGas : public Component {
public:
    Handle<Object> spugna;
    /// The mark under the sponge, which the paint surface sees while the finger is down.
    Handle<Object> pennello;
    /// How fast the sponge follows, per second; 5 lags a little, like a hand pressing.
    float lerp = 5;
    /// Degrees of yaw for each world unit of the sponge's x.
    float modificatoreGirata = 10;
    /// Where the sponge may go, in the world: its middle stays over the steel.
    Box areaSpugna;
    /// The stove and what slides with it.
    Handle<Object> containerSfondo;
    Handle<CameraDrawTexture> scriptCheDisegna;
    Handle<UiText> scrittaPercentuale, labelPercentuale;
    Color coloreScrittaDisattivata, coloreScrittaAttiva;
    /// Seconds of scrubbing between two looks at the mask.
    float sogliaControlloInSecondi = 1;
    /// The steel's touch area, inactive while the stoves change over.
    Handle<Object> trigger;
    /// The steel, which is given the mask and the grease.
    MaterialPtr materialeFornello;
    /// Bakes a new pattern of grease into `textureSporco` for each stove, so that the steel need
    /// not work it out in every frame.
    MaterialPtr materialeSporco;
    RenderTexturePtr textureSporco;
    Clips suonoCompletato, suoniSpugna, suoniScorre;
    /// Glints over the steel once it is spotless.
    Handle<ParticleSystem> scintille;

    bool isResettando = false;
    /// Stoves cleaned in this visit; each one is dirty in its own way.
    int fornelliPuliti = 0;

    void Inizializza(const RenderTexturePtr& splatmap);
    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    /// Also for a cancelled touch, which has no release.
    void OnRelease(Tocco& tocco);
    void AttivaScritta();
    void DisattivaScritta();
    /// The share of the steel that is clean, 0..100, which it also shows.
    int IsPulito();
    void Resetta();

    /// The finger that holds the sponge; none between strokes.
    bool IsStrofinando() const { return dito != nullptr; }

private:
    void OnStart() override;
    void OnLateFrame() override;

    void ControllaPulizia();
    void MostraPercentuale(int percentuale);
    void Sporca();
    Routine ResetCoroutine();

    ToccoPtr dito;
    float timerControlloPulizia = 0;
    /// Seconds since the sponge was lifted: the surface works on while the soap dries.
    float tempoFermo = 0;
};

}  // namespace Toys::Fornello
