// Soft bubbles that are pushed through to the other face of a board, and the board that is turned
// over to push them back.
#pragma once

#include "Engine/math/Curve.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace Toys {

using namespace Engine;
using namespace MirvoFramework;

/// One bubble: a plain record, or a second base of a component. It must stay where it is in memory
/// for as long as its mesh's object lives.
struct BollaDaPremere {
    /// Blend shape 0 bulges `Up`, and 1 `Down`.
    Handle<MeshRenderer> skinnedMesh;
    Direzione direzioneBolla = Direzione::Up;
    /// From 1 (`Up`) to -1 (`Down`).
    float valoreVoluto = 1;
    float valoreAttuale = 1;
    bool isAnimando = false;

    /// Starts a push. False if the bubble is on that side already, or on its way.
    bool Premi(Direzione verso, float durata, const Curve& curva);
    void AggiornaShape(float valore);

private:
    void BollaPremuta();
};

/// The base of a board's component.
class PlanciaGirevole : public Component {
public:
    /// The face that is showing.
    Direzione direzioneAttuale = Direzione::Up;
    bool canTap = false;
    bool isGirando = false;

    /// Where a finger pushes a bubble.
    Direzione VersoPremuta() const { return Inverso(direzioneAttuale); }

protected:
    /// Makes `plancia` hop and turn over about z. False if it is doing so already.
    bool GiraPlancia(Handle<Object> plancia);
};

}  // namespace Toys
