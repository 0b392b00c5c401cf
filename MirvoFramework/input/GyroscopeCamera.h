#pragma once

#include "Engine/scene/Object.h"

namespace MirvoFramework {

using namespace Engine;

class Tocco;

/// Looks around with the gyroscope or, on a device without one, with a dragged finger.
class GyroscopeCamera : public Component {
public:
    enum class ModalitaTelecamera { Giroscopio, ToccaPerRuotare };

    /// Any switch makes the present rotation the one that touch turns from.
    bool attivo = true;
    ModalitaTelecamera modalitaTelecamera = ModalitaTelecamera::Giroscopio;
    /// The share of the remaining angle turned in each frame.
    float lerpRotazioneGyro = 0.3f;
    /// Degrees of correction about the left and the up axis.
    float rollOffset = -90;
    float yawOffset = 0;
    /// Keeps `yawOffset`, which is otherwise taken from the heading at start.
    bool orientamentoGeograficoFisso = false;

    /// Degrees a drag event, for a finger that crosses the screen in a second.
    float sensibilitaToccoRuotaVisuale = 1;
    bool invertiAssi = true;
    /// The limits of the pitch, in degrees.
    float angoloClampBasso = -89;
    float angoloClampAlto = 89;

    /// For a drag event.
    void RuotaVisuale(const Tocco& tocco);

private:
    void OnStart() override;
    void OnFrame() override;

    void SeguiGiroscopio();

    Quat rotazioneIniziale;
    bool oldAttivo = true;
    /// 0 until the rig has had a frame.
    float deltaTime = 0;
    float pitch = 0;
    float yaw = 0;
};

}  // namespace MirvoFramework
