/*
 * Keeps one peg's discs as a row of slots, where an empty handle is a free slot. Setting up the
 * tower makes the slots and fills them from the bottom with clones, and a press hands the topmost
 * disc, or none, to the controller.
 */
#include "Scripts/toys/music/hanoi/TorreHanoi.h"

#include "Scripts/toys/music/hanoi/ControllerHanoi.h"

namespace Toys::Hanoi {

void TorreHanoi::OnPress(Tocco& tocco) {
    controllerLivello->PrendiDiscoDaTorre(PrendiDiscoInCima(), tocco.fingerId);
}

void TorreHanoi::GeneraPosizioni() {
    const Vec3 passo = Axis::up * controllerLivello->distanzaVerticaleTraDischi;
    listaDischi.assign(controllerLivello->numeroDischi, {});
    posizioniDischi.clear();
    for (int i = 0; i < std::ssize(listaDischi); ++i)
        posizioniDischi.push_back(rootBase->Position() + passo * float(i));
}

void TorreHanoi::PopolaTorre(int numeroPiani) {
    GeneraPosizioni();
    for (int i = 0; i < numeroPiani; ++i) {
        Object& copia = controllerLivello->prefabDisco->Clone(posizioniDischi[i], Quat(),
                                                              controllerLivello->containerDischi);
        DiscoHanoi& disco = *copia.Get<DiscoHanoi>();
        // Index 0 is the widest disc, so one number is both width and slot. It must be set before
        // AggiungiDisco, which files the disc by posizioneSuTorre.
        disco.larghezza = disco.posizioneSuTorre = i;
        disco.torre = numeroTorre;
        disco.RegolaLarghezza();
        AggiungiDisco(disco);
    }
}

Handle<DiscoHanoi> TorreHanoi::PrendiDiscoInCima() const {
    for (int i = std::ssize(listaDischi) - 1; i >= 0; --i) {
        if (listaDischi[i]) return listaDischi[i];
    }
    return {};
}

bool TorreHanoi::IsCompleta() const {
    return IsInOrdine(controllerLivello->numeroDischi);
}

// numeroPiani must not exceed the number of slots.
bool TorreHanoi::IsInOrdine(int numeroPiani) const {
    for (int i = 0; i < numeroPiani; ++i) {
        if (!listaDischi[i] || listaDischi[i]->larghezza != i) return false;
    }
    return true;
}

}  // namespace Toys::Hanoi
