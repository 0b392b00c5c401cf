#include "Scripts/toys/physics/pingpong/PosaFluida.h"

#include "Engine/scene/Time.h"

namespace Toys::PingPong {

Routine PosaFluida::SeguiPassi() {
    for (corrente = PosizioneVera();;) {
        precedente = std::exchange(corrente, PosizioneVera());
        co_await NextPhysicsStep();
    }
}

void PosaFluida::OnLateFrame() {
    // A move made outside the steps is a jump.
    if (PosizioneVera() != corrente) precedente = corrente = PosizioneVera();
    Owner().SetPosition(Mix(precedente, corrente, Time::PhysicsLag()));
}

}  // namespace Toys::PingPong
