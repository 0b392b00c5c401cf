#pragma once

#include "Engine/math/Curve.h"
#include "Engine/scene/Event.h"

namespace MirvoFramework {

using namespace Engine;

/// One timed step of an animation.
struct ParametriAnimazione {
    /// Seconds before the step starts.
    float delay = 0;
    /// Seconds.
    float durata = 0.2f;
    /// Eases the progress, 0..1.
    Curve curva = Curve::Smooth();

    float DurataComplessiva() const { return durata + delay; }
};

/// An event that a looped animator raises as it passes a point of its cycle.
struct EventoAnimazione {
    /// 0..1.
    float percentualeProgresso = 0;
    Event<> evento;
};

}  // namespace MirvoFramework
