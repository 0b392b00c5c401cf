/*
 * Switches a strand between whole and cut by changing the materials of its three parts, while a
 * separate lock takes over the part that falls. `Taglia` acts once, until `Resetta` clears the
 * flag and grows the strand back.
 */
#include "Scripts/toys/surface/forbici/Capello.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Forbici {

using namespace MirvoFramework;

void Capello::Taglia() {
    if (tagliato) return;
    VibrationManager::Instance()->VibraMedium(true, 0);
    // The bones of the part below the cut, in order from the cut down; `Cadi` reads the last two
    // for a direction, so there must be at least two.
    std::vector<Handle<Object>> sotto;
    for (const Handle<Renderer>& renderer : parti[1]) sotto.push_back(renderer->Owner());
    cioccaCaduta->Cadi(sotto);
    ImpostaMateriali(materialeCapello, materialeCapelloTrasparente, materialeCapelloTagliato);
    ossaElastiche->SetEnabled(true);
    particellaCapelli->Play();
    tagliato = true;
    // Strands behind z = 0 get a brief push towards -x, taken off again after 0.05 s.
    if (Owner().Position().z < 0) ossaElastiche->force = {-Random().Range(0.01f, 0.1f), 0, 0};
    const Handle<SpringBones> ossa = ossaElastiche;
    MirvoTween::DelayedCall(
        Owner(), [ossa] { ossa->force = {}; }, 0.05f);
}

void Capello::Resetta() {
    tagliato = false;
    ossaElastiche->SetEnabled(false);
    ImpostaMateriali(materialeCapello, materialeCapelloDaTagliare, materialeCapello);
    // Starts almost flat, so the tween to full height reads as growth.
    ricrescita->SetLocalScale({1, 0.02f, 1});
    MirvoTween::ScalaY(ricrescita, 1, Random().Range(0.35f, 0.6f))
        .SetCurva(CurvaAnimazione::BackOut())
        .SetCancellaTweenSimili();
}

void Capello::ImpostaMateriali(const MaterialPtr& primo, const MaterialPtr& secondo,
                               const MaterialPtr& terzo) {
    const std::array<const MaterialPtr*, 3> materiali{&primo, &secondo, &terzo};
    for (size_t parte = 0; parte < parti.size(); ++parte) {
        for (const Handle<Renderer>& renderer : parti[parte]) {
            renderer->materials = {*materiali[parte]};
        }
    }
}

}  // namespace Toys::Forbici
