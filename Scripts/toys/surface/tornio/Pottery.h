#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Tornio {

using namespace MirvoFramework;

/// Clay turning on a wheel, shaped ring by ring: a finger drawn away from the axis bulges the ring
/// that it holds, drawn towards it pinches it, and drawn up or down raises or lowers the vase.
class Pottery : public Component {
public:
    enum class TipoTocco { Fermo, Shrink, Expand };

    Handle<Object> vaso;
    /// Raised and lowered together.
    Handle<Object> meshVaso, containerCollider;
    /// Degrees a second.
    float velocitaRotazione = 120;
    float scalaColliderIniziale = 1.25f;
    /// Weight for each unit of sideways motion, per second.
    float dampingDeformazione = 100;
    /// Height for each unit of vertical motion, per second.
    float modificatoreSuGiu = 100;
    float maxDeformazione = 50;
    float modificatoreShrink = 1;
    /// A ring's touch area grows by this for each unit of bulge.
    float colliderScala = 0.02f;
    Handle<MeshRenderer> mesh;
    /// Ring i's pinch at 2i and its bulge at 2i + 1.
    std::vector<float> blendShapes;
    std::vector<Handle<Object>> colliders;
    /// Looping: wet clay under the fingers, as loud as they work it.
    Handle<SoundSource> suonoArgilla;

    int indiceCollider = 0;
    int indiceBlendShape = 0;
    bool colliderPremuto = false;
    TipoTocco tipoTocco = TipoTocco::Fermo;

    /// For the touch of ring `anello`, which has just pressed it or slid onto it.
    void Toccato(Tocco& tocco, int anello);
    void Premuto(Tocco& tocco, int anello);
    void Lasciato(Tocco& tocco);

private:
    void OnStart() override;
    void OnFrame() override;

    int blendShapeCount = 0;
    /// On the frame that a finger comes onto a ring its motion is measured from nowhere.
    int fotogrammaIngresso = -1;
    /// What the fingers asked of the clay's sound this frame.
    float volumeVoluto = 0;
};

}  // namespace Toys::Tornio
