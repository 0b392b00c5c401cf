#include "Scripts/toys/surface/paillettes/ControllerPeliNuovo.h"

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

void ControllerPeliNuovo::Posa(Object& sequin, Vec3, int) {
    sequin.SetRotation(direzioneIniziale->Rotation());
}

}  // namespace Toys::Paillettes
