/*
 * Makes the crank chase the finger: touches add to the lag in `ritardo`, physics steps work it off
 * as spin, and frames pass the real turn on to the cylinder and the ratchet.
 */
#include "Scripts/toys/music/carillon/Manovella.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"

namespace Toys::Carillon {

void Manovella::OnKeep(Tocco& tocco) {
    if (!tocco.oggettoPremuto || tocco.deltaPosizioneScreen == Vec3(0)) return;
    dito = tocco.Ptr();
    const Vec2 a(tocco.posizioneWorld - Owner().Position());
    const Vec2 da = a - Vec2(tocco.deltaPosizioneWorld);
    // The nearer end of the move counts: at 0.225 from the axle, half of the turn is taken.
    const float presa = Clamp01(std::min(Length(da), Length(a)) / raggioMinimo);
    ritardo = Clamp(ritardo + presa * SignedAngle(da, a), -180, 180);
}

void Manovella::OnPhysicsStep() {
    if (!dito || dito->IsFinito()) {
        ritardo = 0;
        return;
    }
    // What the last step really made good, after the drag.
    ritardo -= Degrees(corpo->Spin().z) * Time::Delta();
    corpo->SetSpin(Axis::forward * (Radians(ritardo) * prontezza));
}

void Manovella::OnFrame() {
    const float adesso = Owner().LocalEuler().z;
    const float passo = DeltaAngle(std::exchange(angolo, adesso), adesso);
    if (passo == 0) return;
    cilindro->RotateLocal(AngleAxis(passo * rapporto, Axis::right));

    corsa += passo;
    if (std::abs(corsa) < gradiPerScatto) return;
    // Keeps the remainder and its sign: 50 degrees ticks and leaves 5.
    corsa = std::fmod(corsa, gradiPerScatto);
    cricchetto->Play(RandomElemento(suoniCricchetto));
}

}  // namespace Toys::Carillon
