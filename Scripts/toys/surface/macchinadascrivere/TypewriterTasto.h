#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "MirvoFramework/tween/Tween.h"

namespace Toys::MacchinaDaScrivere {

using namespace Engine;
using namespace MirvoFramework;

class ControllerTypewriter;

/// One key, whose origin is the hinge of its lever.
class TypewriterTasto : public Component {
public:
    /// The key's shape, by keyboard row from the top.
    enum class TipoTasto { Alto, MedioAlto, MedioBasso, Basso, BarraSpaziatrice };

    TipoTasto tipoTasto = TipoTasto::Alto;
    bool isShift = false;
    /// What it types: " " for the space bar, "\n" for a carriage return.
    std::string lettera;
    Handle<ControllerTypewriter> controller;
    /// The cap, which tilts.
    Handle<Object> tastoTransform;
    Handle<SphereCollider> colliderSfera;
    Handle<BoxCollider> colliderBox;
    Handle<TextRenderer> scritta;
    Handle<MeshRenderer> mesh;
    /// A cap and a place for its label, for each `TipoTasto`.
    std::vector<MeshPtr> meshTasti;
    std::vector<Handle<Object>> posizioni;

    /// Gives the key the cap, label and touch area of its type.
    void ImpostaTasto();
    void OnPress();
    void OnRelease();

private:
    void Inclina(float gradi);

    TweenHandle tweenInclinazione;
};

}  // namespace Toys::MacchinaDaScrivere
