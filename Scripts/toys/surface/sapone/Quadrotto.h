#pragma once

#include "Engine/render/ParticleSystem.h"

namespace Toys::Sapone {

using namespace Engine;

/// What a cube does once it is cut, which enables it: it springs off the blade in a few crumbs, and
/// is put away when it has tumbled out of sight.
class Quadrotto : public Component {
public:
    Handle<ParticleSystem> briciole;
    /// World units from the bar.
    float distanzaMassima = 24;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

}  // namespace Toys::Sapone
