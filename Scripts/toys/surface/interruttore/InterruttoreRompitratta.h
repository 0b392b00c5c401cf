#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/math/Curve.h"
#include "Engine/render/Light.h"
#include "Engine/render/Material.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/UiText.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Interruttore {

using namespace Engine;
using namespace MirvoFramework;

/// A wall switch whose lever a finger drags between its two halves: each crossing flips it with a
/// click, fades the room between lamplight and night, and counts one point. Crickets sing in the
/// dark.
class InterruttoreRompitratta : public Component {
public:
    /// Seconds of the room's fade; about 0.5.
    float tempoTransizione = 0.5f;
    /// Rolled by the tilt of the device.
    Handle<Object> pernoCamera;
    /// Degrees of roll for each g of sideways acceleration; about 6.
    float angolo = 0;
    /// The lever, which turns about its pivot; its two positions are local angles in degrees.
    Handle<Object> pulsante;
    Vec3 posizioneOn, posizioneOff;
    bool acceso = true;
    Curve curvaPulsante;
    /// Seconds of the lever's throw; about 0.08.
    float velocitaPulsante = 0;
    bool pulsantePreso = false;
    Clips suoni;
    /// The room's wall, which takes `coloreAcceso` in the light and `coloreSpento` in the dark.
    MaterialPtr materiale;
    Color coloreSpento, coloreAcceso;
    Handle<UiText> scrittaPunti;
    int punti = 0;
    bool canTurnOff = false, canTurnOn = false;
    Handle<SoundSource> grilli;
    Vec3 smoothAcceleration;

    /// What else the room's light changes with the wall: the key light, and the lamp's glow.
    Handle<Light> luce;
    Vec3 chiaveAccesa, chiaveSpenta;
    Vec3 ambienteAcceso, ambienteSpento;
    MaterialPtr paralume;
    Color bagliore;
    Handle<SpriteRenderer> alone;
    Color aloneAcceso;
    Handle<SpriteRenderer> luna;
    Color lunaSpenta;

    void OnPressOnPosition(Tocco& tocco);
    void OnPressOffPosition(Tocco& tocco);
    void OnEnterOffPosition(Tocco& tocco);
    void OnEnterOnPosition(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    void SpegniLuce();
    void AccendiLuce();
    void CancellaAzioni();

private:
    void OnStart() override;
    void OnFrame() override;

    /// Fades the room, throws the lever and clicks; `quanto` is 1 for lamplight and 0 for night.
    void Scatta(float quanto, Vec3 posizione, float pitch, int canale);
    void Illumina(float quanto);

    /// How lit the room is, 0..1, as its fade stands.
    float luminosita = 1;
    /// The camera pivot's roll as last set, in degrees.
    float rollo = 0;
};

}  // namespace Toys::Interruttore
