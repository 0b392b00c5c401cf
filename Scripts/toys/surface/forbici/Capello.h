#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Material.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/Renderer.h"
#include "Scripts/toys/surface/forbici/CioccaCaduta.h"

namespace Toys::Forbici {

using namespace Engine;

/// One strand of hair, hanging from the crown, with a trigger volume at the height of the cut. It
/// is drawn in three parts: above the cut, below it, and the end that the cut leaves.
class Capello : public ContactListener {
public:
    /// Sways only once the strand is cut.
    Handle<SpringBones> ossaElastiche;
    /// The renderers of each of the three parts.
    std::array<std::vector<Handle<Renderer>>, 3> parti;
    MaterialPtr materialeCapello, materialeCapelloTrasparente, materialeCapelloTagliato,
        materialeCapelloDaTagliare;
    /// Snippets, falling.
    ParticleSystem* particellaCapelli = nullptr;
    /// The lock below the cut, which falls away.
    Handle<CioccaCaduta> cioccaCaduta;
    /// The first bone below the cut, stretched from nothing as the strand grows back.
    Handle<Object> ricrescita;
    bool tagliato = false;

    void Taglia();
    void Resetta();

private:
    void OnOverlapBegin(Collider&) override { Taglia(); }
    void ImpostaMateriali(const MaterialPtr& primo, const MaterialPtr& secondo,
                          const MaterialPtr& terzo);
};

}  // namespace Toys::Forbici
