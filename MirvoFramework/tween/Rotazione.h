#pragma once

#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/tween/AnimatoreCiclico.h"

namespace MirvoFramework {

/// Turns its object at a steady rate, or once a cycle along a curve.
class Rotazione : public AnimatoreCiclico {
public:
    enum class TipoRotazione { Lineare, Curva };

    TipoRotazione tipoRotazione = TipoRotazione::Lineare;
    /// `Lineare`: about each axis, in hundreds of degrees a second.
    Vec3 rotazione;
    /// `Lineare`: about the object's own axes rather than the world's.
    bool coordinateLocali = true;
    /// `Curva`: the curve gives whole turns about this axis; the other two angles become 0.
    Asse asseRotazione = Asse::Z;

    Rotazione() : AnimatoreCiclico("Rotazione", 1, Curve::Smooth()) {}

    /// Refused with a warning in `Lineare` mode.
    void PlayOneShot() override;
    bool IsRotazioneCurva() const { return tipoRotazione == TipoRotazione::Curva; }
    /// Takes up a change of `asseRotazione`.
    void Aggiorna();

private:
    void OnStart() override { Aggiorna(); }
    void OnFrame() override;
    void Applica(float valore) override { Owner().SetLocalEuler(asse * (valore * 360)); }

    Vec3 asse;
};

}  // namespace MirvoFramework
