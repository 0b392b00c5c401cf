#pragma once

#include "Engine/render/LineRenderer.h"

namespace MirvoFramework {

using namespace Engine;

/// A rope between two objects, which waves while it is slack and straightens as it is pulled.
class Corda : public Component {
public:
    /// The number of points; the last is one step short of the end.
    int risoluzione = 20;
    /// Whole waves along the rope.
    int frequenzaCreste = 1;
    /// World units, when slack.
    float ampiezzaMassima = 1;
    /// Multiplies the wave, from slack at 0 to taut at 1.
    Curve curvaAmpiezza = Curve::Constant(1);
    /// The lengths at which it is taut and slack.
    float estensioneMassima = 4;
    float estensioneMinima = 1;
    /// Waves sideways as seen from `telecamera`, rather than at `angoloRotazione` degrees from +x.
    bool offsetGuardaTelecamera = false;
    Handle<Object> telecamera;
    float angoloRotazione = 0;
    Handle<LineRenderer> lineRenderer;
    /// Kept looking along the rope.
    Handle<Object> direzioneCordaTransform;
    Handle<Object> puntoIniziale;
    Handle<Object> puntoFinale;

    void InizializzaCorda() { lineRenderer->points.resize(std::max(risoluzione, 0)); }

private:
    void OnStart() override { InizializzaCorda(); }
    void OnFrame() override;

    Vec3 DirezioneOffset(Vec3 lungoLaCorda) const;
};

}  // namespace MirvoFramework
