#include "Scripts/toys/surface/paillettes/ControllerPeliNuovo.h"

#include "Engine/render/Renderer.h"

namespace Toys::Paillettes {

void ControllerPeliNuovo::Spostato(Vec3 d) {
    for (const Handle<Object>& sequin : listaSequinToccati)
        if (sequin) OrientaSequin(*sequin, d);
}

void ControllerPeliNuovo::OrientaSequin(Object& sequin, Vec3 direzione) {
    const Vec3 n = Normalized(direzione);
    Vibra();
    // About 14 degrees off facing straight along +z, leaning with the stroke.
    sequin.SetRotation(LookRotation({n.x, n.y, 4}, {n.x, n.y, 0}));
}

void ControllerPeliNuovo::Colora(Color nuovo) {
    if (materialeSfondo) materialeSfondo->SetColor(nuovo);
    if (materialeSequin) materialeSequin->SetColor(nuovo);
}

void ControllerPeliNuovo::Posa(Object& sequin, Vec3 posto, int) {
    sequin.SetRotation(direzioneIniziale->Rotation());
    // A sequin's shadow shows only where it falls past the cloth's edge onto the fabric: elsewhere
    // it lies on sequins nearly in its own plane, where it cannot be seen, and would only widen
    // what every stroke draws again.
    const Vec3 altoSx = angoloAltoSx->Position(), bassoDx = angoloBassoDx->Position();
    const float margine = distanzaTraFili + raggioSequin + gapTraRighe;
    sequin.Get<Renderer>()->castsShadow =
        posto.x < altoSx.x + margine || posto.x > bassoDx.x - margine ||
        posto.y > altoSx.y - margine || posto.y < bassoDx.y + margine;
}

}  // namespace Toys::Paillettes
