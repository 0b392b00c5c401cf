#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Object.h"

namespace Toys::Campana {

using namespace Engine;

/// A singing bowl that reads the one finger on the screen itself. A quick tap swings the mallet
/// to strike it; a finger held on it and circling its rim makes it sing, louder with the way
/// travelled round, and the song fades once the finger stops.
class SingingBowl : public Component {
public:
    /// Follows where the finger meets the bowl.
    Handle<Object> puntatore;
    /// The bowl's centre.
    Handle<Object> collisore;
    /// Tilted back about its x axis and swung in to strike.
    Handle<Object> mazza;
    /// Turned about its y axis to face the finger.
    Handle<Object> pernoMazza;
    /// Per second.
    float lerpSpeed = 0;
    /// Volume gained for each degree travelled round the bowl.
    float modificatoreVolume = 0;
    /// Volume lost per second.
    float velocitaFadeOutVolume = 0;
    /// Per second.
    float volumeLerpSpeed = 0;
    /// The song, looping from the start at volume 0.
    Handle<SoundSource> suono;
    Handle<SoundSource> suonoDong;
    ClipPtr suonoDongClip;
    /// The longest press, in seconds, that strikes; a longer one sings.
    float sogliaTap = 0;
    Handle<Camera> teleCamera;
    /// What the first ray of a touch must meet, and what it meets while circling.
    LayerMask layerMask = 0;
    LayerMask layerMask2 = 0;

    bool toccato = false;
    float angolo = 0;
    float oldAngolo = 0;
    /// What the song's volume is heading for, 0..1.
    float volume = 0;
    float timerInputGiu = 0;
    bool inputGiu = false;
    bool inputSu = false;
    bool inputOn = false;
    Vec3 inputPosition;

private:
    void OnFrame() override;
    void LeggiInput();
    void AggiornaAngolo();
    std::optional<Vec3> Colpisce(LayerMask maschera) const;
};

}  // namespace Toys::Campana
