#pragma once

#include "Engine/math/Color.h"

namespace ToyKit {

/// Two colours that go together.
struct CoppiaColore {
    Engine::Color coloreUno;
    Engine::Color coloreDue;
};

}  // namespace ToyKit
