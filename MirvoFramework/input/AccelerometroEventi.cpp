/*
 * Waits out a start delay, then sends on each reading and raises a further event only when the
 * device changes between still and moving.
 */
#include "MirvoFramework/input/AccelerometroEventi.h"

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

void AccelerometroEventi::OnFrame() {
    const float dt = Time::RealDelta();
    if (timerInizializzazione < delayInizializzazione) {
        timerInizializzazione += dt;
        return;
    }
    timerFrequenza += dt;
    // Smoothing comes after this call, so a smoothed event value is the one from the frame before.
    if (timerFrequenza >= frequenzaPolling) Leggi(dt);
    accelerazioneSmooth = Lerp(accelerazioneSmooth, accelerazioneRaw, dt * velocitaLerp);
}

void AccelerometroEventi::Leggi(float dt) {
    const Vec3 precedente = std::exchange(accelerazioneRaw, Input::Acceleration());
    const Vec3 valore = accelerazioneSmoothOnEvento ? accelerazioneSmooth : accelerazioneRaw;
    onUpdate(valore);

    if (Distance(accelerazioneRaw, precedente) < sogliaMagnitudineFermo) {
        timerFermo += dt;
    } else {
        timerFermo = 0;
        isFermo = false;
    }
    // At 0.02 seconds a frame, a limit of 0.35 takes 18 quiet readings in a row.
    if (timerFermo >= sogliaTempoFermo) {
        timerFermo = 0;
        isFermo = true;
    }
    // Stores the new state while comparing it with the old one.
    if (std::exchange(wasFermo, isFermo) == isFermo) return;
    if (debugLog) Log::Info("{}", isFermo ? "Fermo" : "Mosso");
    (isFermo ? onFerma : onMuovi)(valore);
}

}  // namespace MirvoFramework
