#pragma once

#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/surface/common/TelaSequin.h"

namespace Toys::PailletteReversibili {

/// A cloth of sequins with a second colour behind: a quick stroke up flips those under the finger
/// to show it, a quick stroke down flips them back, and so a finger draws. A faint sheen lies over
/// the cloth where the device's tilt puts it.
class Sequin : public TelaSequin {
public:
    /// New sequins take its rotation.
    Handle<Object> direzioneOrientatoInAlto;
    /// The brush's least move upwards or downwards in a physics step that flips.
    float sogliaY = 0.2f;
    Handle<Object> riflesso;
    Handle<SpriteRenderer> riflessoSprite;
    float trasparenzaRiflesso = 0;
    float altezzaRiflesso = 0;
    /// The device's acceleration, smoothed.
    Vec3 accelerazione;

    /// Up (1) shows the second face, down (0) the first.
    void OrientaSequin(Object& sequin, int direzione);
    /// How deep a sequin lies in its row, flipped up or not.
    float CoordinataZ(const Object& sequin, bool invertita) const;
    static bool IsGirato(const Object& sequin);

private:
    void OnStart() override;
    void OnFrame() override;
    void Spostato(Vec3 d) override;
    void Colora(Color nuovo) override;
    void Posa(Object& sequin, Vec3 posto, int riga) override;
};

}  // namespace Toys::PailletteReversibili
