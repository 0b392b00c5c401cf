/*
 * In curve mode the base class drives the angle; otherwise each frame adds a small turn to the
 * present rotation.
 */
#include "MirvoFramework/tween/Rotazione.h"

#include "Engine/platform/Log.h"

namespace MirvoFramework {

void Rotazione::PlayOneShot() {
    if (!IsRotazioneCurva()) return Log::Warning("Rotazione: usa una curva di animazione!");
    AnimatoreCiclico::PlayOneShot();
}

void Rotazione::Aggiorna() {
    if (!IsRotazioneCurva()) return;
    // Cleared first, so that a previously chosen axis does not stay set.
    asse = {};
    asse[static_cast<int>(asseRotazione)] = 1;
}

void Rotazione::OnFrame() {
    if (IsRotazioneCurva()) return AnimatoreCiclico::OnFrame();
    if (!isPlaying) return;
    // A rate of 0.9 over 0.02 s gives 0.9 * 2 = 1.8 degrees.
    const Quat giro = Euler(rotazione * (TempoFrame() * 100));
    coordinateLocali ? Owner().RotateLocal(giro) : Owner().Rotate(giro);
}

}  // namespace MirvoFramework
