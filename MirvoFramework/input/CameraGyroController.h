#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

/// Turns a camera's pivot with the gyroscope, after facing it by the compass. Without either
/// sensor it tilts the pivot by the accelerometer instead.
class CameraGyroController : public Component {
public:
    /// Degrees turned for each radian that the device turns; 57.3 is true to life.
    float sensibilita = 60;
    Handle<Object> pernoCamera;
    /// The camera, a child of the pivot.
    Handle<Object> telecameraTrans;
    bool useOnlyAccelerometer = false;
    /// The share of the gap that the smoothed acceleration closes in a second.
    float smoothnessAccelerazione = 5;
    /// The heading with the accelerometer alone, in degrees.
    float rotazioneYaw = 0;
    /// Waits for a steady compass before it follows the gyroscope.
    bool useCompass = true;

private:
    void OnStart() override { Run(Avvia()); }
    void OnFrame() override;

    Routine Avvia();
    Routine CalibraBussola();
    void InclinaComeIlDevice();
    void SeguiAccelerometro();

    Vec3 accelerazioneSmooth;
    bool bussolaOttenuta = false;
};

}  // namespace MirvoFramework
