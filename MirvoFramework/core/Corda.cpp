/*
 * Redraws a rope each frame as a straight line between its ends plus a sine wave, whose height
 * falls as the ends move apart.
 */
#include "MirvoFramework/core/Corda.h"

namespace MirvoFramework {

void Corda::OnFrame() {
    const Vec3 inizio = puntoIniziale->Position();
    const Vec3 fine = puntoFinale->Position();
    // Ends that coincide give no direction to look along, so the present forward stands in.
    const Vec3 corda = inizio == fine ? direzioneCordaTransform->Forward() : fine - inizio;
    direzioneCordaTransform->SetRotation(LookRotation(corda));

    // With the default lengths 1 and 4, ends 2.5 apart give 0.5, and so half the full height
    // before the curve's factor.
    const float tensione = InverseLerp(estensioneMinima, estensioneMassima, Length(corda));
    const float ampiezza = ampiezzaMassima * (1 - tensione) * curvaAmpiezza.Evaluate(tensione);
    const Vec3 cresta = DirezioneOffset(corda) * ampiezza;
    // Repeated each frame so that the points fit a changed `risoluzione` before the loop writes
    // them.
    InizializzaCorda();
    for (int i = 0; i < risoluzione; ++i) {
        const float t = float(i) / risoluzione;
        lineRenderer->points[i] =
            Mix(inizio, fine, t) + cresta * std::sin(t * frequenzaCreste * 2 * pi);
    }
}

Vec3 Corda::DirezioneOffset(Vec3 lungoLaCorda) const {
    if (offsetGuardaTelecamera) return Cross(Normalized(lungoLaCorda), telecamera->Forward());
    const Vec2 inPiano = Direction(angoloRotazione);
    return {inPiano.x, direzioneCordaTransform->LocalPosition().y, inPiano.y};
}

}  // namespace MirvoFramework
