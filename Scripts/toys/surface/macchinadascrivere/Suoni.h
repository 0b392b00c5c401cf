// The voices of the mechanism.
#pragma once

#include "Engine/audio/Clip.h"

namespace Toys::MacchinaDaScrivere {

/// A type bar slapping the paper.
Engine::Clips SuoniBattuta();
Engine::Clips SuoniSpazio();
/// The bell, and the carriage running back to its stop.
Engine::Clips SuoniRitorno();
/// A sheet wound in.
Engine::ClipPtr SuonoInserimento();

}  // namespace Toys::MacchinaDaScrivere
