#pragma once

#include "Engine/render/Mesh.h"
#include "MirvoFramework/core/Ombra.h"

namespace Toys::Hanoi {

using namespace Engine;
using namespace MirvoFramework;

/// One disc, and the slot that holds it. A disc in the finger still occupies its old slot.
class DiscoHanoi : public Component {
public:
    /// 0 is the widest disc.
    int larghezza = 0;
    int torre = 0;
    int posizioneSuTorre = 0;
    /// What its shadow falls on while it rests, and while it is held.
    LayerMask layerMaskDischi = 0;
    LayerMask layerMaskDischiPresi = 0;
    Handle<Ombra> ombra;
    Handle<Object> meshDisco;
    /// One for each width, at full size: a single mesh scaled down would not fit over the peg.
    std::vector<MeshPtr> modelli;

    void RegolaLarghezza();
    void Prendi() { ombra->layerMask = layerMaskDischiPresi; }
    void Lascia() { ombra->layerMask = layerMaskDischi; }
};

}  // namespace Toys::Hanoi
