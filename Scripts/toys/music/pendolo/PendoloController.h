#pragma once

#include <vector>

#include "Engine/audio/Clip.h"
#include "MirvoFramework/tween/Pendolo.h"

namespace Toys::Pendoli {

using namespace Engine;
using namespace MirvoFramework;

/// A row of pendulums that swing for ever and tick at the end of each swing; a button steps them
/// all through a few speeds, from the slowest again after the fastest.
class PendoloController : public Component {
public:
    /// Cycles a second, in the order that the button steps through them; at least one. The scene
    /// starts the pendulums at the first.
    std::vector<float> velocitaAmmesse;
    /// Which of them is in use; 0 at the start.
    int modalita = 0;
    std::vector<Handle<Pendolo>> pendoli;
    ClipPtr suonoTick;

    void AumentaVelocita();
    void Suono();
};

}  // namespace Toys::Pendoli
