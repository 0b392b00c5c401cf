#include "Scripts/toys/surface/sapone/Quadrotto.h"

#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"

namespace Toys::Sapone {

void Quadrotto::OnEnable() {
    const Vec3 posto = Owner().Position();
    // It takes its part of the bar's pattern along.
    Owner().Get<MeshRenderer>()->custom = Vec4(posto, 1);
    // At full size it would jam between its neighbours.
    Owner().SetLocalScale(Random().Range(0.66f, 0.8f));

    Body& corpo = *Owner().Get<Body>();
    corpo.SetVelocity(Vec3(posto.x * 1.1f, 8.5f, 2) + Random().InsideSphere() * 2.5f);
    corpo.SetSpin(Random().OnSphere() * 8.0f);
    briciole->EmitAt(posto, 2);
}

void Quadrotto::OnPhysicsStep() {
    if (Length(Owner().Position()) > distanzaMassima) Owner().SetActive(false);
}

}  // namespace Toys::Sapone
