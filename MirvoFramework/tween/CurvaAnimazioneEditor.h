#pragma once

#include "Engine/scene/Component.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"

namespace MirvoFramework {

/// A developer's aid: loads a preset curve and lists its keys.
class CurvaAnimazioneEditor : public Component {
public:
    using KeyframeDebug = Curve::Key;

    Curve curva = Curve::Smooth({{0, 0}, {1, 0}});
    std::vector<KeyframeDebug> keyframesCurva;
    /// The preset that `CaricaCurva` loads.
    TipoCurvaAnimazione curvaAnimazione = TipoCurvaAnimazione::Lineare;

    void CaricaCurva() { curva = CurvaAnimazione::TipoCurva(curvaAnimazione); }
    void Stampa() const;
    void AggiornaListaKeyframe() { keyframesCurva = curva.keys; }

private:
    void OnValidate() override;
};

}  // namespace MirvoFramework
