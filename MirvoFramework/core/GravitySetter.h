#pragma once

#include "Engine/physics/Physics.h"
#include "MirvoFramework/core/Enumerazioni.h"

namespace MirvoFramework {

using namespace Engine;

/// Sets a world's gravity at the start. It stays so until someone sets it again.
class GravitySetter : public Component {
public:
    Dimensioni dimensioni = Dimensioni::Dimensione3D;
    Vec3 vettoreGravita;

    void ImpostaGravita() const {
        if (dimensioni == Dimensioni::Dimensione2D) {
            Physics2D::SetGravity(Vec2(vettoreGravita));
        } else {
            Physics::SetGravity(vettoreGravita);
        }
    }

private:
    void OnStart() override { ImpostaGravita(); }
};

}  // namespace MirvoFramework
