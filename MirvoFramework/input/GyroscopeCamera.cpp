/*
 * Turns its object either by blending towards the gyroscope's attitude or by adding up finger
 * drags. RuotaVisuale only changes pitch and yaw; OnFrame applies them and also stores the frame
 * time that RuotaVisuale divides by.
 */
#include "MirvoFramework/input/GyroscopeCamera.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/input/Tocco.h"

namespace MirvoFramework {

void GyroscopeCamera::RuotaVisuale(const Tocco& tocco) {
    if (!attivo || modalitaTelecamera != ModalitaTelecamera::ToccaPerRuotare) return;
    if (deltaTime <= 0) return;
    // With sensitivity 1, inverted axes and a frame of 0.02 s the gain is -50, so a delta of 0.01
    // on x turns yaw from 0 to 359.5.
    const float guadagno = (invertiAssi ? -1 : 1) * sensibilitaToccoRuotaVisuale / deltaTime;
    yaw = Repeat(yaw + tocco.deltaPosizioneScreen.x * guadagno, 360);
    pitch =
        Clamp(pitch - tocco.deltaPosizioneScreen.y * guadagno, angoloClampBasso, angoloClampAlto);
}

void GyroscopeCamera::OnStart() {
    oldAttivo = attivo;
    if (!Input::ReadGyroscope()) modalitaTelecamera = ModalitaTelecamera::ToccaPerRuotare;
    if (modalitaTelecamera == ModalitaTelecamera::Giroscopio && !orientamentoGeograficoFisso) {
        const Vec3 direzione = ProjectOnPlane(Owner().Forward(), Axis::up);
        yawOffset = Angle360(direzione, Axis::forward, Axis::up) + 180;
    }
    rotazioneIniziale = Owner().Rotation();
}

void GyroscopeCamera::OnFrame() {
    if (std::exchange(oldAttivo, attivo) != attivo) {
        rotazioneIniziale = Owner().Rotation();
        // The base rotation already contains the old angles, so keeping them would add them twice.
        pitch = yaw = 0;
    }
    if (!attivo) return;
    deltaTime = Time::RealDelta();
    if (modalitaTelecamera == ModalitaTelecamera::Giroscopio) return SeguiGiroscopio();
    Owner().SetWorldEuler(EulerAngles(rotazioneIniziale) + Vec3(pitch, yaw, 0));
}

void GyroscopeCamera::SeguiGiroscopio() {
    const std::optional<Gyroscope> giroscopio = Input::ReadGyroscope();
    if (!giroscopio) return;
    // The sensor's space is right-handed.
    Quat assetto = giroscopio->attitude;
    assetto.z = -assetto.z;
    assetto.w = -assetto.w;
    const Quat voluta =
        AngleAxis(yawOffset, Axis::up) * AngleAxis(rollOffset, Axis::left) * assetto;
    // At 0.3, a remaining 10 degrees becomes 7 after one frame and 4.9 after two.
    Owner().SetRotation(Mix(Owner().Rotation(), voluta, Clamp01(lerpRotazioneGyro)));
}

}  // namespace MirvoFramework
