#pragma once

#include "Engine/physics/Body.h"

namespace MirvoFramework {

using namespace Engine;

/// Stops a body; the last flag also sets it straight.
void Blocca(Body& corpo, bool rimuoviVelocita = true, bool rimuoviVelocitaAngolare = true,
            bool ripristinaRotazioneOriginale = false);

}  // namespace MirvoFramework
