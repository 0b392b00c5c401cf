// The preset easing curves. Each maps progress, 0..1, to an eased value, and is built only once.
#pragma once

#include "Engine/math/Curve.h"

namespace MirvoFramework {

using namespace Engine;

enum class TipoCurvaAnimazione {
    Lineare,
    LineareInversa,
    Smooth,
    Esponenziale,
    Logaritmica,
    LogaritmicaInversa,
    BackOut,
    BackIn,
    Pulse
};

namespace CurvaAnimazione {

/// t
const Curve& Lineare();
/// 1 - t
const Curve& LineareInversa();
/// Slow at both ends.
const Curve& Smooth();
/// t², a slow start.
const Curve& Esponenziale();
/// 2t - t², a slow end.
const Curve& Logaritmica();
/// 1 - t²
const Curve& LogaritmicaInversa();
/// Overshoots to 1.2 and settles at 1.
const Curve& BackOut();
/// Draws back to -0.2 before it rises to 1.
const Curve& BackIn();
/// Out to 1 at half time, and back to 0.
const Curve& Pulse();

/// An unknown value gives `Smooth`.
const Curve& TipoCurva(TipoCurvaAnimazione tipoCurva);

}  // namespace CurvaAnimazione
}  // namespace MirvoFramework
