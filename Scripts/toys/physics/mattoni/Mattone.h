#pragma once

#include "MirvoFramework/input/Draggable.h"

namespace Toys::Mattoni {

using namespace Engine;
using namespace MirvoFramework;

class ControllerMattoni;

/// One brick: loose, held or cemented, with a shadow that stays on the ground under it.
class Mattone : public Component {
public:
    /// The world height of the shadow.
    float coordinataOmbra = 0.1f;
    Vec3 offsetOmbra;
    Handle<Object> containerOmbra;
    /// The mortar in its joints, shown while it is in the wall.
    Handle<Object> giunto;
    Handle<ControllerMattoni> controller;
    Handle<Draggable> draggable;
    Handle<Body> myRigid;

    void OnPress(Tocco&);
    void OnRelease(Tocco&);

    /// A free brick falls and follows the finger; any other stays where it is put.
    void SetLibero(bool libero);
    void Cementa(const Object& incavo);
    /// Makes it loose and touchable again.
    void Stacca();

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace Toys::Mattoni
