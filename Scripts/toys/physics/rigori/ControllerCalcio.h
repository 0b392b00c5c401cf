#pragma once

#include <list>

#include "Engine/audio/Clip.h"
#include "Engine/physics/Body.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Rigori {

using namespace Engine;
using namespace MirvoFramework;

/// Half the width of the touch area over the ball on the spot, in metres: a finger that leaves it
/// at one side aims at that post.
inline constexpr float mezzaLarghezzaTocco = 0.2f;

/// Rolls balls onto the penalty spot one at a time and kicks each as the finger slides off it:
/// where the finger leaves the ball aims it, and a quick swipe hits it high and hard.
class ControllerCalcio : public Component {
public:
    /// Seconds that a new ball takes to roll onto the spot; about 1.
    float velocitaEntrataPalla = 1;
    /// Metres a second of a kick at full power; about 24.
    float modificatorePotenzaTiro = 20;
    Handle<ParticleSystem> particellaColpo;
    Handle<Object> angoloBassoSinistraPorta;
    Clips suoniPallaCalcio;
    Handle<Object> angoloAltoDestraPorta;
    Handle<Object> posizioneSpawnPalla;
    Handle<Object> posizioneDischetto;
    Handle<PoolSystem> poolPalle;

    /// The ball waiting on the spot, if any.
    Handle<Body> pallaCorrente;
    int numeroPalleInCampo = 0;
    /// Oldest first.
    std::list<Handle<Object>> listaPalleInCampo;
    bool isEntrandoPalla = false;

    /// For the pool's `callbackInizializzazione`.
    void PoolInizializzato() { Run(EntraPalla()); }
    Routine EntraPalla();
    /// For the exit event of the touch area over the spot.
    void OnExit(Tocco& tocco);

    /// Where a kick that leaves the ball at `xDito`, after `tempoTocco` seconds, is aimed.
    Vec3 PuntoMira(float xDito, float tempoTocco) const;

private:
    /// 1 for an instant swipe, down to 0.5 for one of a second or more.
    static float Potenza(float tempoTocco);
};

}  // namespace Toys::Rigori
