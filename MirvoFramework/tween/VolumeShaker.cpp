/*
 * Computes how strongly a spherical volume shakes a given point, and registers or unregisters the
 * volume with the scene's shakers when a lifecycle moment matches the chosen one.
 */
#include "MirvoFramework/tween/VolumeShaker.h"

#include "Engine/scene/Scene.h"
#include "MirvoFramework/tween/Shaker.h"

namespace MirvoFramework {

void VolumeShaker::RegistraVolume() {
    for (const auto& shaker : Scene::FindAll<Shaker>(Search::All)) shaker->RegistraVolume(*this);
}

void VolumeShaker::UnregistraVolume() {
    for (const auto& shaker : Scene::FindAll<Shaker>(Search::All)) shaker->UnregistraVolume(*this);
}

float VolumeShaker::IntensitaIn(Vec3 punto) const {
    const float distanza = Distance(punto, Owner().Position());
    if (!attivo || !IsLive() || distanza > raggio) return 0;
    // At distance 5 with raggio 10 the curve is read at 0.5, and its result is scaled by
    // intensitaAlCentro.
    return curvaFalloff.Evaluate(InverseLerp(0, raggio, distanza)) * intensitaAlCentro;
}

void VolumeShaker::Notifica(TipoNotificaRegister momento) {
    if (mandaEventiObserver && notificaRegister == momento) RegistraVolume();
}

void VolumeShaker::Notifica(TipoNotificaUnregister momento) {
    if (mandaEventiObserver && notificaUnregister == momento) UnregistraVolume();
}

}  // namespace MirvoFramework
