#pragma once

#include <list>
#include <vector>

#include "MirvoFramework/core/PoolSystem.h"
#include "MirvoFramework/input/Tocco.h"
#include "Scripts/toys/music/fuochi/SciaFirework.h"

namespace Toys::Fuochi {

using namespace MirvoFramework;

/// A night sky: each dragging finger leads a sparkling trail, and where a finger lifts a firework
/// bursts. The sky takes no touch until both pools are ready.
class ControllerFireworks : public Component {
public:
    struct AssociazioniToccoScia {
        int idTocco;
        Handle<SciaFirework> scia;
    };

    /// Of objects with `FuocoArtificiale`.
    Handle<PoolSystem> poolFuochiArtificiali;
    /// Of objects with `SciaFirework`.
    Handle<PoolSystem> poolScie;
    /// The sky's `Touchable`; inactive until ready.
    Handle<Object> touchable;

    /// The trail pool's copies, in its order.
    std::vector<Handle<SciaFirework>> scie;
    std::list<AssociazioniToccoScia> listaAssociazioni;
    bool inizializzato = false;
    bool scieInizializzate = false;
    bool fuochiInizializzati = false;

    void PoolSystemScieInizializzato();
    void PoolSystemFuochiInizializzato() { fuochiInizializzati = true; }

    void OnTap(Tocco&) {}
    void OnBeginDrag(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// A touch taken away, as when the toy is left, frees its trail with no burst.
    void OnCancel(Tocco& tocco);

private:
    void OnStart() override { Run(Avvio()); }
    void OnLateFrame() override;
    Routine Avvio();
    /// Frees the trail of the touch's finger, if it has one.
    void Libera(const Tocco& tocco);
};

}  // namespace Toys::Fuochi
