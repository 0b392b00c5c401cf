#pragma once

#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace MirvoFramework {

/// Swings one local angle of its object about its start value. In a scene the curve starts as
/// `Onda`.
class Pendolo : public AnimatoreCiclico {
public:
    Asse asseRotazione = Asse::Z;
    /// Degrees at a curve value of 1.
    float angolo = 90;

    Pendolo() : AnimatoreCiclico("Pendolo", 1, {}) {}

private:
    void OnReset() override { curva = Onda(); }
    void OnStart() override;
    void Applica(float valore) override;

    Vec3 angoliIniziali;
    /// The last angles written, and the rotation that they made.
    Vec3 angoli;
    Quat rotazione;
};

}  // namespace MirvoFramework
