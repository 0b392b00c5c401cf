#pragma once

#include "Scripts/toys/surface/common/TelaSequin.h"

namespace Toys::Paillettes {

/// A cloth of sequins that lean along the stroke that brushes them, and keep leaning so until the
/// brush passes again: each stroke leaves a trail in the light.
class ControllerPeliNuovo : public TelaSequin {
public:
    /// New sequins take its rotation.
    Handle<Object> direzioneIniziale;
    /// The cloth behind the sequins.
    MaterialPtr materialeSfondo;

    void OrientaSequin(Object& sequin, Vec3 direzione);

private:
    void Spostato(Vec3 d) override;
    void Colora(Color nuovo) override;
    void Posa(Object& sequin, Vec3 posto, int riga) override;
};

}  // namespace Toys::Paillettes
