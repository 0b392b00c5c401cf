/*
 * Works after the ordinary frame step, turning a world coordinate into a scale through each
 * interval that contains it.
 */
#include "MirvoFramework/tween/ScalaInBaseAdAltezza.h"

#include "MirvoFramework/core/Numeri.h"

namespace MirvoFramework {

void ScalaInBaseAdAltezza::OnLateFrame() {
    coordinataAttuale = PrendiCoordinata();
    // By index, since a handler may add an interval.
    for (size_t i = 0; i < intervalli.size(); ++i) {
        const IntervalloScala& tratto = intervalli[i];
        if (!IsCompreso(coordinataAttuale, tratto.coordinataA, tratto.coordinataB)) continue;
        // With the default ends, a coordinate of 5 gives t = 0.5; a curve value of 0.5 there gives
        // a scale of 1.5.
        const float t = InverseLerp(tratto.coordinataA, tratto.coordinataB, coordinataAttuale);
        Owner().SetLocalScale(Lerp(tratto.scalaA, tratto.scalaB, tratto.curvaScala.Evaluate(t)));
        tratto.eventoOnUpdate(t);
    }
}

}  // namespace MirvoFramework
