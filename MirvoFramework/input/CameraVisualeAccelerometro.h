#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Leans a camera's pivot a little against the tilt of the device, for a sense of depth.
class CameraVisualeAccelerometro : public Component {
public:
    /// Real seconds before it takes the pivot's rotation as the middle and begins.
    float delay = 0.05f;
    /// The reach at one unit ahead; the pivot turns half of it.
    float raggioOrizzontale = 0.1f;
    float raggioVerticale = 0.1f;
    bool timeIndipendent = false;
    /// The share of the gap that the smoothed acceleration closes in a second.
    float velocitaLerpAccelerazione = 10;
    Handle<Object> pernoCamera;

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Avvia();

    Vec3 accelerazioneSmooth;
    Quat rotazioneMassimaDestra, rotazioneMassimaSinistra, rotazioneMassimaSu, rotazioneMassimaGiu;
    bool attivo = false;
};

}  // namespace MirvoFramework
