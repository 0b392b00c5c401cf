/*
 * Records four extreme rotations around the pivot's starting pose, then on each late frame blends
 * between them by the smoothed tilt. Nothing moves until the extremes are set.
 */
#include "MirvoFramework/input/CameraVisualeAccelerometro.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

void CameraVisualeAccelerometro::OnStart() {
    if (delay == 0) return Avvia();
    After(RealSeconds(delay), [this] { Avvia(); });
}

void CameraVisualeAccelerometro::Avvia() {
    // Starting at the current reading avoids a swing in from zero.
    accelerazioneSmooth = Input::Acceleration();
    const Vec3 avanti = pernoCamera->Forward();
    const Vec3 destra = pernoCamera->Right() * raggioOrizzontale;
    const Vec3 su = pernoCamera->Up() * raggioVerticale;
    // A reach of 0.1 leans about 5.7 degrees; the final half blend leaves about 2.9.
    rotazioneMassimaDestra = LookRotation(avanti + destra);
    rotazioneMassimaSinistra = LookRotation(avanti - destra);
    rotazioneMassimaSu = LookRotation(avanti + su);
    rotazioneMassimaGiu = LookRotation(avanti - su);
    attivo = true;
}

void CameraVisualeAccelerometro::OnLateFrame() {
    if (!attivo) return;
    const float dt = timeIndipendent ? Time::RealDelta() : Time::Delta();
    accelerazioneSmooth =
        Lerp(accelerazioneSmooth, Input::Acceleration(), dt * velocitaLerpAccelerazione);
    // An x of 0 gives 0.5, midway between the two extremes, and an x of 1 gives the full left one.
    const Quat orizzontale = Mix(rotazioneMassimaDestra, rotazioneMassimaSinistra,
                                 InverseLerp(-1, 1, accelerazioneSmooth.x));
    const Quat verticale =
        Mix(rotazioneMassimaSu, rotazioneMassimaGiu, InverseLerp(-1, 1, accelerazioneSmooth.y));
    pernoCamera->SetRotation(Mix(orizzontale, verticale, 0.5f));
}

}  // namespace MirvoFramework
