/*
 * Switches a brick's dragging, touch and physics together as it goes from loose to held to
 * cemented, and passes its touches to the controller.
 */
#include "Scripts/toys/physics/mattoni/Mattone.h"

#include "Scripts/toys/physics/mattoni/ControllerMattoni.h"

namespace Toys::Mattoni {

void Mattone::OnStart() {
    // Taken out of the brick, so that the shadow does not tumble with it.
    containerOmbra->SetParent(controller->Owner()).SetRotation({});
}

void Mattone::OnLateFrame() {
    const Vec3 posizione = Owner().Position();
    containerOmbra->SetPosition(Vec3(posizione.x, coordinataOmbra, posizione.z) + offsetOmbra);
}

void Mattone::OnPress(Tocco&) {
    controller->PrendiMattone(*this);
}

void Mattone::OnRelease(Tocco&) {
    controller->LasciaMattone(*this);
}

void Mattone::SetLibero(bool libero) {
    draggable->SetEnabled(libero);
    myRigid->SetKinematic(!libero);
}

void Mattone::Cementa(const Object& incavo) {
    // Without this a finger could pick the brick out of the wall again.
    draggable->touchable->SetEnabled(false);
    SetLibero(false);
    Owner().SetPosition(incavo.Position()).SetRotation(incavo.Rotation());
    if (giunto) giunto->SetActive(true);
}

void Mattone::Stacca() {
    SetLibero(true);
    draggable->touchable->SetEnabled(true);
    if (giunto) giunto->SetActive(false);
}

}  // namespace Toys::Mattoni
