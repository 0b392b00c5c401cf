#pragma once

#include "MirvoFramework/core/Enumerazioni.h"
#include "MirvoFramework/core/Eventi.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"

namespace MirvoFramework {

/// Sets its object's scale from one of its world coordinates. Where intervals overlap the last one
/// wins; outside them all the scale stays as it is.
class ScalaInBaseAdAltezza : public Component {
public:
    struct IntervalloScala {
        float coordinataA = 0;
        float scalaA = 1;
        float coordinataB = 10;
        float scalaB = 2;
        Curve curvaScala = CurvaAnimazione::Lineare();
        /// Gets the place in the interval, 0..1, in every frame spent inside it.
        EventoWrappedFloat eventoOnUpdate;
    };

    Asse asse = Asse::Y;
    /// In a scene, starts with one default interval.
    std::vector<IntervalloScala> intervalli;
    float coordinataAttuale = 0;

    float PrendiCoordinata() const { return Owner().Position()[static_cast<int>(asse)]; }
    IntervalloScala& AggiungiElemento() { return intervalli.emplace_back(); }

private:
    void OnReset() override { intervalli.assign(1, {}); }
    void OnLateFrame() override;
};

}  // namespace MirvoFramework
