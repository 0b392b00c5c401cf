#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/scene/Routine.h"
#include "Engine/ui/Ui.h"

namespace Toys::Baccello {

using namespace Engine;

class Pisello;

/// An open pea pod. When every pea has been squeezed out, it drops away, a fresh one falls in and
/// the count of pods goes up.
class GestorePisello : public Component {
public:
    std::vector<Handle<Pisello>> piselli;
    /// Finished pods, as a whole number.
    Handle<UiText> contatore;
    /// The pod falling away, and the fresh one landing.
    Clips suonoCaduta, suonoArrivo;

    int premuti = 0;
    Vec3 startPosition;
    /// From the start of a pod change to its end, when the fresh pod is full.
    bool inCambio = false;

    /// Whether a pea may be squeezed now: not while the pod is being changed.
    bool PuoPremere() const { return !inCambio; }
    void PremiPisello();
    /// Changes the pod at once, whole peas and all.
    void Resetta();

private:
    void OnStart() override;
    Routine CambiaBaccello();
};

}  // namespace Toys::Baccello
