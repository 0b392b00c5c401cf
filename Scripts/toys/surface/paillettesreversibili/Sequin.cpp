/*
 * Flips the sequins under a stroke and moves the sheen with the tilt. Spostato judges the brush's
 * move and passes an up or down direction to OrientaSequin for the touched sequins, which turns
 * those that still show the other side. No flag records a flip: IsGirato reads it from the
 * sequin's angle, and CoordinataZ gives the depth for either side.
 */
#include "Scripts/toys/surface/paillettesreversibili/Sequin.h"

#include <algorithm>
#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PailletteReversibili {
namespace {

/// The sheen's depth, just in front of the nearest row.
constexpr float zRiflesso = 2.45f;

}  // namespace

// A flip ends at 90 degrees and a return at -90, so the window of 80 to 100 takes in the last part
// of the turn as well as its end.
bool Sequin::IsGirato(const Object& sequin) {
    const float angolo = sequin.LocalEuler().x;
    return angolo > 80 && angolo < 100;
}

float Sequin::CoordinataZ(const Object& sequin, bool invertita) const {
    const float alto = angoloAltoSx->Position().z, basso = angoloBassoDx->Position().z;
    const float v = MirvoFramework::Remap(sequin.Position().y, angoloBassoDx->Position().y,
                                          angoloAltoSx->Position().y, 0, 1);
    return invertita ? Lerp(basso, alto, v) + 3 : Lerp(alto, basso, v);
}

void Sequin::OrientaSequin(Object& sequin, int direzione) {
    const bool su = direzione == 1;
    if (su == IsGirato(sequin)) return;
    Vibra();
    // A turn still running has to end first, or two tweens would drive the same angle and depth.
    MirvoTween::Cancella(sequin);
    MirvoTween::RuotaX(sequin, su ? 90.0f : -90.0f, 0.1f);
    MirvoTween::MuoviZ(sequin, CoordinataZ(sequin, su), 0.15f);
}

void Sequin::Spostato(Vec3 d) {
    // With a threshold of 0.6, a move of (0.5, 0.7) flips, while (0.7, 0.7) does not, since the
    // vertical part must be the larger one.
    if (std::abs(d.y) <= sogliaY || std::abs(d.y) <= std::abs(d.x)) return;
    const int direzione = d.y > 0 ? 1 : 0;
    for (const Handle<Object>& sequin : listaSequinToccati)
        if (sequin) OrientaSequin(*sequin, direzione);
}

void Sequin::Colora(Color nuovo) {
    if (materialeSequin) materialeSequin->SetColor(nuovo);
}

void Sequin::Posa(Object& sequin, Vec3 posto, int riga) {
    sequin.SetPosition({posto.x, posto.y, posto.z + 0.01f * riga});
    sequin.SetRotation(direzioneOrientatoInAlto->Rotation());
    const Vec3 qui = sequin.Position();
    // CoordinataZ reads the sequin's own height, so x and y must be in place before the depth is
    // asked for.
    sequin.SetPosition({qui.x, qui.y, CoordinataZ(sequin, false)});
}

void Sequin::OnStart() {
    // The sheen opens where the tilt puts it, rather than sliding there across the whole cloth.
    accelerazione = Input::Acceleration();
    TelaSequin::OnStart();
}

void Sequin::OnFrame() {
    const Vec3 device = Input::Acceleration();
    // The clamp makes a frame longer than a third of a second land on the reading instead of
    // passing it.
    accelerazione = Lerp(accelerazione, device, std::clamp(Time::Delta() * 3, 0.0f, 1.0f));
    // The opacity follows the raw reading and the height the smoothed one: x = 0.5 gives 0.05, and
    // a smoothed y of 0.6 gives a height of 6.
    trasparenzaRiflesso = (1 - std::abs(device.x)) * 0.1f;
    if (riflessoSprite) riflessoSprite->color = Colors::white.WithAlpha(trasparenzaRiflesso);
    altezzaRiflesso = 10 * accelerazione.y;
    if (riflesso) riflesso->SetPosition({0, altezzaRiflesso, zRiflesso});
    TelaSequin::OnFrame();
}

}  // namespace Toys::PailletteReversibili
