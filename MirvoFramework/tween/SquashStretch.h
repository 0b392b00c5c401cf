#pragma once

#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace MirvoFramework {

/// Squashes and stretches its object along one axis and keeps its volume, following either the
/// curve or the object's own movement. The rest scale must be uniform.
class SquashStretch : public AnimatoreCiclico {
public:
    /// From -1, squashed, to 1, stretched. May be set by hand while nothing drives it.
    float stretch = 0;
    /// The length is multiplied or divided by up to this; at least 1.
    float modificatore = 3;
    Asse asse = Asse::Y;
    /// For an object one unit long with its origin in the middle.
    bool mantieniPivotAllaBase = false;

    /// Follows the distance moved along the axis in each frame, instead of the curve.
    bool isVelocityBased = false;
    /// The share of the gap closed in a second.
    float velocitaLerpVelocityBased = 10;
    /// -1 stretches on a move against the axis, as in a fall.
    float direzioneAsse = 1;

    SquashStretch() : AnimatoreCiclico("Scala", 1, {}) {}

private:
    void OnReset() override { curva = Onda(); }
    void OnStart() override;
    void OnFrame() override;
    void Applica(float valore) override;

    Vec3 scalaIniziale;
    Vec3 posizioneLocaleIniziale;
    Vec3 posizioneOldFrame;
};

}  // namespace MirvoFramework
