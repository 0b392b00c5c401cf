#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/input/Draggable.h"

namespace Toys::Telefono {

using namespace Engine;
using namespace MirvoFramework;

/// A rotary telephone: a finger winds the dial clockwise to the stop and lets it whirr back, the
/// handset lifts off its cradle to a dial tone, and tilting the device tilts the view.
class ControllerTelefono : public Component {
public:
    /// The dial's angle, read from it every frame.
    float angoloAttuale = 0;
    /// The dial's range, in degrees.
    float angoloMinimo = 0;
    float angoloMassimo = 300;
    /// A finger that jumps this far between two readings is crossing the zero, and is ignored.
    float deltaAngoloMassimo = 100;
    /// The share of the way to its target that the dial covers in a second.
    float velocitaLerpAngoloVoluto = 10;
    /// Degrees a second at which the target runs back to rest.
    float velocitaRitorno = 0;
    float angoloVoluto = 0;
    /// Where the handset may be dragged.
    Box boxDraggable;
    /// Its axes define the angles; `dial` is the disc that turns in it.
    Handle<Object> containerDial, dial;
    Handle<SoundSource> audioSourceRitorno, audioSourceAndata, audioSourceTuTuu;
    /// The click as the dial comes home.
    Clips suonoPirulino;
    Handle<Object> cornetta;
    /// The handset lifted or put down.
    Clips suonoCornettaUp;
    /// Their rotations bound the camera's tilt.
    Handle<Object> inclinazioneMinima, inclinazioneMassima, pernoCamera;
    Handle<Draggable> draggable;

    float inclinazione = 0;
    bool dialPreso = false;
    float angoloVecchio = 0;
    float angoloPreso = 0;
    bool isReturning = false;
    float oldAngolo = 0;
    Vec3 posizioneCornettaIniziale;
    bool oldCornettaAbbassata = true;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void Accelera(Vec3 accelerazione);
    void SetAngoloVoluto(float valore) {
        angoloVoluto = Clamp(valore, angoloMinimo, angoloMassimo);
    }
    bool IsCornettaAbbassata() const;
    /// Clockwise from the bottom of the dial, as it faces the player.
    float AngoloDito(Vec3 punto) const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace Toys::Telefono
