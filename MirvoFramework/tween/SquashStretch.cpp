/*
 * Turns one signed `stretch` value into a scale that keeps the volume, and optionally a shift that
 * holds the base in place. OnFrame chooses the source of the value: movement, the running
 * animation, or the present field. The rest pose read in OnStart is the basis of each result, so
 * nothing accumulates.
 */
#include "MirvoFramework/tween/SquashStretch.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"

namespace MirvoFramework {

void SquashStretch::OnStart() {
    scalaIniziale = Owner().LocalScale();
    if (scalaIniziale.x != scalaIniziale.y) {
        Log::Warning("SQUASH & STRETCH: non usare scale non uniformi!!!");
    }
    posizioneOldFrame = Owner().Position();
    posizioneLocaleIniziale = Owner().LocalPosition();
}

void SquashStretch::OnFrame() {
    if (isVelocityBased) {
        const float mosso = (Owner().Position() - posizioneOldFrame)[static_cast<int>(asse)];
        Applica(Lerp(stretch, mosso * direzioneAsse, Time::Delta() * velocitaLerpVelocityBased));
        // Read after Applica, whose own shift of the position would otherwise count as movement in
        // the next frame.
        posizioneOldFrame = Owner().Position();
    } else if (isPlaying) {
        Avanza(TempoFrame());
    } else {
        Applica(stretch);
    }
}

void SquashStretch::Applica(float valore) {
    stretch = valore;
    modificatore = std::max(modificatore, 1.0f);
    const int indice = static_cast<int>(asse);
    const float riposo = scalaIniziale.y;
    // At rest scale 1, `modificatore` 3 and `stretch` 0.5, the far end is 3, the length 2 and the
    // other two axes 0.71; at -0.5 the length is 0.67 and they are 1.22.
    const float estremo = stretch > 0 ? riposo * modificatore : riposo / modificatore;
    const float lunghezza = Lerp(riposo, estremo, std::abs(stretch));
    const float volume = scalaIniziale.x * scalaIniziale.x * scalaIniziale.x;

    Vec3 scala(lunghezza == 0 ? 0 : std::sqrt(std::abs(volume / lunghezza)));
    scala[indice] = lunghezza;
    Owner().SetLocalScale(scala);
    if (!mantieniPivotAllaBase) return;
    Vec3 posizione = posizioneLocaleIniziale;
    posizione[indice] += std::abs(stretch) * (estremo - riposo) / 2;
    Owner().SetLocalPosition(posizione);
}

}  // namespace MirvoFramework
