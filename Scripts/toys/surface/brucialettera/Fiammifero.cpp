/*
 * Eases the lit state of the fire into a strength that drives the match, the light and the paper's
 * glow, and rests the mask's drawing once the embers are cold.
 */
#include "Scripts/toys/surface/brucialettera/Fiammifero.h"

#include "Engine/scene/Time.h"

namespace Toys::BruciaLettera {

void Fiammifero::OnLateFrame() {
    const bool acceso = gioco->IsAccesa();
    // At 14 a second the match is fully there after about 0.07 s; at 6 it takes about 0.17 s to
    // go.
    forza = MoveTowards(forza, acceso ? 1 : 0, Time::Delta() * (acceso ? 14 : 6));
    tempoSpento = acceso ? 0 : tempoSpento + Time::Delta();

    stecco->SetActive(forza > 0).SetLocalScale(SmoothStep(0, 1, forza));
    scintille->emitting = acceso;
    crepitio->volume = Lerp(crepitio->volume, acceso ? 0.9f : 0, Time::Delta() * (acceso ? 12 : 2));

    // Cold paper does not change, so nothing need be worked out or drawn again.
    const bool caldo = tempoSpento < durataBraci;
    gioco->scriptCheDisegna->SetEnabled(caldo);
    if (!caldo) return;

    // Wrapped at 80 s before narrowing, since a float that grew all session would step too
    // coarsely for a smooth flicker.
    const auto tempo = static_cast<float>(std::fmod(Time::Now(), 80));
    const float luce = forza * (0.85f + 0.3f * Noise(9 * tempo));
    const Vec3 posto = Owner().Position();
    gioco->halo->Owner().SetLocalScale(luce);
    gioco->materialeCarta->Set("_Fiamma", Vec4(posto.x, posto.z, luce, tempo));
}

}  // namespace Toys::BruciaLettera
