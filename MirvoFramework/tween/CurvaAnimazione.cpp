/*
 * Keeps the preset curves in one table, indexed by the enumeration, and returns references into
 * it. The named functions are shorthands for `TipoCurva`, so every caller shares the same constant
 * curves and must copy one to change it.
 */
#include "MirvoFramework/tween/CurvaAnimazione.h"

#include <array>

namespace MirvoFramework::CurvaAnimazione {

using Tipo = TipoCurvaAnimazione;

// The table is built on the first call. The third number of a key is the slope coming in and the
// fourth the slope going out: `Esponenziale` leaves 0 flat and reaches 1 with slope 2, as t² does,
// which gives 0.25 at half time.
const Curve& TipoCurva(Tipo tipoCurva) {
    // In the order of the enumeration; a key is time, value, tangents and, for the pulse, weights.
    static const std::array<Curve, 9> presets{
        Curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}},
        Curve{{{0, 1, 1, -1}, {1, 0, -1, 1}}},
        Curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}},
        Curve{{{0, 0, 0, 0}, {1, 1, 2, 2}}},
        Curve{{{0, 0, 2, 2}, {1, 1, 0, 0}}},
        Curve{{{0, 1, 0, 0}, {1, 0, -2, 2}}},
        Curve{{{0, 0, 2, 2}, {1, 1, -1.85f, -1.85f}}},
        Curve{{{0, 0, -1.85f, -1.85f}, {1, 1, 2, 2}}},
        Curve{{{0, 0, 4.2f, 4.2f, 0, 0.1f},
               {0.5f, 1, 0, 0, 0.333f, 0.333f},
               {1, 0, -4.2f, -4.2f, 0.1f, 0}}},
    };
    const auto index = static_cast<size_t>(tipoCurva);
    // A negative value becomes a huge index and lands here too. `Smooth` calls back into this
    // function with a valid index, so the recursion stops after one step.
    return index < presets.size() ? presets[index] : Smooth();
}

const Curve& Lineare() {
    return TipoCurva(Tipo::Lineare);
}
const Curve& LineareInversa() {
    return TipoCurva(Tipo::LineareInversa);
}
const Curve& Smooth() {
    return TipoCurva(Tipo::Smooth);
}
const Curve& Esponenziale() {
    return TipoCurva(Tipo::Esponenziale);
}
const Curve& Logaritmica() {
    return TipoCurva(Tipo::Logaritmica);
}
const Curve& LogaritmicaInversa() {
    return TipoCurva(Tipo::LogaritmicaInversa);
}
const Curve& BackOut() {
    return TipoCurva(Tipo::BackOut);
}
const Curve& BackIn() {
    return TipoCurva(Tipo::BackIn);
}
const Curve& Pulse() {
    return TipoCurva(Tipo::Pulse);
}

}  // namespace MirvoFramework::CurvaAnimazione
