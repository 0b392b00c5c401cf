#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::PennaClick {

using namespace Engine;
using namespace MirvoFramework;

/// A retractable ball-point pen: each press and release of its button clicks the plunger down and
/// lets it settle in its other rest, so that the tip comes out, with a puff and a stroke of ink, or
/// goes back in. The clicks are counted.
class PenClick : public Component {
public:
    enum class StatoPenna { RiposoSu = 0, RiposoGiu = 1, Tensione = 2 };

    /// The plunger, which carries the refill with it.
    Handle<Object> parteMovibile;
    StatoPenna statoPenna = StatoPenna::RiposoSu;
    Curve curvaAnimazioneRitorno, curvaAnimazionePressione;
    /// Seconds; about 0.12 and 0.08.
    float tempoRitorno = 0, tempoPressione = 0;
    /// The plunger's local positions: up with the tip in, latched down with it out, and pressed.
    Vec3 posizioneRiposoSu, posizioneRiposoGiu, posizioneTensione;
    Clips suoniPressione, suoniRilascio;
    Handle<ParticleSystem> particelle;
    Handle<TrailRenderer> inchiostro;
    Handle<UiText> scrittaClick;
    int click = 0;

    bool isPressing = false, isReleasing = false;

    void OnPress(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void OnExit(Tocco& tocco);
    void PremiPenna();
    void LasciaPenna();
    void CambiaStatoPenna(StatoPenna stato);

private:
    void OnStart() override;
};

}  // namespace Toys::PennaClick
