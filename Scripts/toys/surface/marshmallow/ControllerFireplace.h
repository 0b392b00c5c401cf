#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::Marshmallow {

using namespace MirvoFramework;

/// While a finger is down the stick holds its marshmallow in the fire, where it browns and then
/// burns; lifted at the right moment, the marshmallow is eaten for a point.
class ControllerFireplace : public Component {
public:
    /// Doneness gained in a second in the fire.
    float velocitaCottura = 1;
    /// Seconds of the stick's moves into the fire and back.
    float velocitaMettereSulFuoco = 0.5f;
    float velocitaTogliereDalFuoco = 0.5f;
    Curve curvaAnimazioneMettere, curvaAnimazioneTogliere;
    /// The raw colour, and the toasted one, reached at doneness 0.5.
    Color coloreMarshmallowCrudo, coloreMarshmallowCotto;
    /// The half-width of the perfect window round 0.5.
    float rangeCotturaPerfetta = 0.1f;
    Clips suonoMastica, suonoBruciato, suonoCrudo;
    ClipPtr suonoPerfetto;
    /// The stick swishing into the fire and out.
    Clips suonoLegnetto;
    /// The stick with the marshmallow.
    Handle<Object> legnetto;
    /// Its colour, and its burn in "_Bruciatura", 0..4.
    MaterialPtr materialeMarshmellow;
    Handle<ParticleSystem> particelleFumoMarshMellow, particellePerfetto;
    Handle<UiText> scrittaPunti;
    Handle<Object> posizioneLegnettoIniziale, posizioneLegnettoFinale;

    /// A finger is down.
    bool isCooking = false;
    /// 0 raw .. 0.5 toasted .. 1 burnt.
    float temperaturaMarshmallow = 0;
    /// Marshmallows eaten at their best in this visit.
    int punti = 0;

    void OnPress(Tocco& tocco);
    void OnRelease(Tocco& tocco);

private:
    void OnStart() override;
    void OnFrame() override;

    void Mangia();
    void Resetta();

    bool emissioneFumo = true, emissionePerfetto = true;
};

}  // namespace Toys::Marshmallow
