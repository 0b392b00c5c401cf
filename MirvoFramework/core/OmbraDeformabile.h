#pragma once

#include "Engine/scene/Object.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace MirvoFramework {

using namespace Engine;

/// A shadow at a fixed height under a target: a child mesh turns with the target, and this object
/// squashes it flat. In a scene, an object without children is given that child; set its mesh.
class OmbraDeformabile : public Component {
public:
    /// The shadow's scale at two different heights of the target.
    struct ImpostazioniScala {
        float coordinataInBasso = 0;
        float scalaInBasso = 1;
        float coordinataInAlto = 5;
        float scalaInAlto = 0.5f;
    };
    /// By what share the offset grows as the target rises from one height to another.
    struct ImpostazioniAllontanamento {
        float coordinataInBasso = 0;
        float coordinataInAlto = 5;
        float fattoreAllontamento = 0;
    };

    /// The world height of the floor.
    float coordinataY = 0;
    Vec3 offset;
    bool scalaInBaseAdAltezza = false;
    ImpostazioniScala impostazioniScala;
    bool allontanaInBaseAdAltezza = false;
    ImpostazioniAllontanamento impostazioniAllontanamento;
    Handle<Object> target;
    Handle<Object> ombra;
    Handle<MeshRenderer> ombraMesh;

private:
    void OnReset() override;
    void OnLateFrame() override;
};

}  // namespace MirvoFramework
