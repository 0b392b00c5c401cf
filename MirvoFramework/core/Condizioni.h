#pragma once

#include "MirvoFramework/core/Membri.h"

namespace MirvoFramework {

using namespace Engine;

/// Evaluates comparisons and truth values, such as "vite > 0 && !finito", from left to right: "&&"
/// binds no tighter than "||", and every operand is evaluated.
bool ControllaCondizione(std::string_view condizione, Istanza oggetto);

}  // namespace MirvoFramework
