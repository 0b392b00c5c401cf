#pragma once

#include "Engine/audio/SoundSource.h"
#include "Scripts/toys/surface/brucialettera/ControllerFire.h"

namespace Toys::BruciaLettera {

/// What is seen and heard of the fire besides its flames: the match in the hand, the flickering
/// light, the sparks, and the crackle that dies away with the embers. It sits on the flame.
class Fiammifero : public Component {
public:
    /// Seconds for which the paper smoulders after the flame has gone.
    float durataBraci = 4;

    Handle<ControllerFire> gioco;
    Handle<Object> stecco;
    Handle<ParticleSystem> scintille;
    Handle<SoundSource> crepitio;

private:
    void OnLateFrame() override;

    /// 0..1, following whether the flame is lit.
    float forza = 0;
    /// Seconds since it last was. The paper comes cold, and need not be drawn again until lit; but
    /// its mask is worked on for the first frames, so that the driver has the pass ready for the
    /// first flame.
    float tempoSpento = durataBraci - 0.1f;
};

}  // namespace Toys::BruciaLettera
