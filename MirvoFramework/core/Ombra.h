#pragma once

#include "Engine/math/Curve.h"
#include "Engine/scene/Object.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// A blob shadow: drops its object, which has a renderer, onto whatever lies below another.
class Ombra : public Component {
public:
    enum class ComportamentoMorte { Disattiva, Destroy };

    /// What casts the shadow; not its parent in the tree.
    Handle<Object> parent;
    /// World units; from higher up there is no shadow.
    float lunghezzaRaycast = 20;
    float altezzaDalSuolo = 0.01f;
    /// What the shadow can lie on.
    LayerMask layerMask = LayerBit(Layers::normal);
    /// What happens to the shadow's object when `parent` is gone.
    ComportamentoMorte comportamentoSenzaParent = ComportamentoMorte::Disattiva;

    /// Tilts the shadow with the ground.
    bool rotazione = false;
    /// The share of the remaining turn that is made in a second; 0 makes it at once.
    float velocitaLerpRotazione = 0;

    /// Shrinks the shadow along the curve as its caster rises to the distance.
    bool dissolviScala = false;
    float distanzaDissolviScalaCompleta = 10;
    Curve curvaDissolviScala = Curve::Smooth({{0, 1}, {1, 0}});

private:
    void OnValidate() override { velocitaLerpRotazione = std::max(velocitaLerpRotazione, 0.0f); }
    void OnStart() override;
    void OnLateFrame() override;

    /// False when there is no ground to lie on.
    bool Appoggia();
    void Muori();

    Handle<Renderer> myRenderer;
    Vec3 scalaIniziale{1};
    bool hasParentOldFrame = true;
};

}  // namespace MirvoFramework
