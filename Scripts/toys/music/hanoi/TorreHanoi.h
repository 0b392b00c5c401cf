#pragma once

#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/music/hanoi/DiscoHanoi.h"

namespace Toys::Hanoi {

class ControllerHanoi;

/// One peg, with a slot for every disc of the game. The slots fill from the bottom, slot 0.
class TorreHanoi : public Component {
public:
    /// From the left, 0 to 2.
    int numeroTorre = 0;
    /// Where slot 0 is.
    Handle<Object> rootBase;
    Handle<ControllerHanoi> controllerLivello;
    Handle<Touchable> scriptTouchable;
    std::vector<Handle<DiscoHanoi>> listaDischi;
    /// In the world.
    std::vector<Vec3> posizioniDischi;

    void OnPress(Tocco& tocco);

    /// Makes the slots afresh, all empty.
    void GeneraPosizioni();
    void PopolaTorre(int numeroPiani);
    /// None when the peg is empty.
    Handle<DiscoHanoi> PrendiDiscoInCima() const;
    void TogliDisco(const DiscoHanoi& disco) { listaDischi[disco.posizioneSuTorre] = {}; }
    void AggiungiDisco(DiscoHanoi& disco) { listaDischi[disco.posizioneSuTorre] = disco; }
    /// Whether it holds every disc of the game, in order.
    bool IsCompleta() const;
    /// The same for as many discs as it has slots.
    bool ControllaSeCompleta() const { return IsInOrdine(std::ssize(listaDischi)); }

private:
    void OnStart() override { GeneraPosizioni(); }

    bool IsInOrdine(int numeroPiani) const;
};

}  // namespace Toys::Hanoi
