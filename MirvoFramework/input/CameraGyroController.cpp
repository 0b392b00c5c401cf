/*
 * Steers a camera pivot from the device's sensors. A start routine picks the mode: with the
 * compass in use, it waits for a steady heading and holds the gyroscope back until then; otherwise
 * it only sets the starting pitch. After that each frame either adds the gyroscope's turn to the
 * pivot or rebuilds the view from the smoothed acceleration.
 */
#include "MirvoFramework/input/CameraGyroController.h"

#include "Engine/input/Input.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Vettori.h"

namespace MirvoFramework {

namespace {

/// The compass is steady after this long without a jump of more than this between two frames.
constexpr float secondiStabilizzazioneBussola = 1.5f;
constexpr float erroreGradiAllowed = 45;

float Bussola() {
    // A missing reading counts as a heading of 0.
    return Input::ReadCompass().value_or(0);
}

}  // namespace

Routine CameraGyroController::Avvia() {
    if (!Input::ReadCompass() || !Input::ReadGyroscope()) useOnlyAccelerometer = true;
    co_await NextFrame();
    if (useOnlyAccelerometer || !useCompass) {
        InclinaComeIlDevice();
    } else {
        co_await CalibraBussola();
    }
}

Routine CameraGyroController::CalibraBussola() {
    float bussola = Bussola();
    co_await NextFrame();
    for (float timer = 0; timer < secondiStabilizzazioneBussola;) {
        // Measured the short way round, so going from 359 to 1 is a change of 2 and not 358.
        const float differenza = std::abs(DeltaAngle(bussola, Bussola()));
        // A jump restarts the wait, so the steady time must be unbroken.
        if (differenza > erroreGradiAllowed) timer = 0;
        Log::Info("Differenza {}", differenza);
        Log::Info("Stabilizzazione: {}", timer);
        timer += Time::Delta();
        bussola = Bussola();
        co_await NextFrame();
    }
    InclinaComeIlDevice();
    Log::Info("Bussola calibrata!");
    bussolaOttenuta = true;
    pernoCamera->SetWorldEuler(ModificaY(pernoCamera->WorldEuler(), Bussola()));
}

void CameraGyroController::InclinaComeIlDevice() {
    // A z of -1 gives a pitch of 90 degrees, and 0 gives a level view.
    pernoCamera->SetWorldEuler(ModificaX(pernoCamera->WorldEuler(), Input::Acceleration().z * -90));
}

void CameraGyroController::OnFrame() {
    accelerazioneSmooth =
        Lerp(accelerazioneSmooth, Input::Acceleration(), Time::Delta() * smoothnessAccelerazione);
    if (useOnlyAccelerometer) return SeguiAccelerometro();
    if (useCompass && !bussolaOttenuta) return;
    const Vec3 velocita = Input::ReadGyroscope().value_or(Gyroscope{}).rotationRate;
    // A rate of 1 about z for 0.02 seconds at a sensitivity of 60 turns 1.2 degrees.
    pernoCamera->RotateLocal(Euler(velocita * Vec3(-1, -1, 1) * (Time::Delta() * sensibilita)));
}

void CameraGyroController::SeguiAccelerometro() {
    const Vec3 punto = AngleAxis(rotazioneYaw, Axis::up) *
                       Normalized(Vec3(0, accelerazioneSmooth.z, accelerazioneSmooth.y));
    // The up vector flips once y is no longer negative.
    pernoCamera->LookAt(punto, accelerazioneSmooth.y < 0 ? Axis::up : Axis::down);
    // Roll goes to the child camera, apart from the pivot's aim: an x of 0.5 gives -45 degrees.
    telecameraTrans->SetLocalEuler(
        ModificaZ(telecameraTrans->LocalEuler(), accelerazioneSmooth.x * -90));
}

}  // namespace MirvoFramework
