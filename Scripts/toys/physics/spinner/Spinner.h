#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"

namespace Toys::Spinner {

using namespace Engine;

/// The finger's angle about `centro`, in degrees clockwise from up, 0 to 360; both in the screen's
/// plane.
float AngoloDito(Vec3 punto, Vec3 centro);

/// A fidget spinner that a single finger sweeps round and lets go to coast with a hum, braking
/// evenly to rest; a finger held on it while it spins fast stops it. It reads the device's touches
/// itself.
class Spinner : public Component {
public:
    /// The single touch has just begun, has just ended, is on the screen.
    bool inputGiu = false;
    bool inputSu = false;
    bool inputOn = false;
    /// In pixels, z = 0.
    Vec3 inputPosition;
    Handle<Camera> teleCamera;
    LayerMask layerMask = 0;
    /// Where the ray met the spinner, and the finger, both at z = 0.
    Vec3 posToccoStart;
    Vec3 posizioneDragger;
    /// Degrees.
    float angoloIniziale = 0, angoloCorrente = 0, angoloLastFrame = 0, deltaAngolo = 0;
    /// Seconds that a finger has rested on a fast spinner, and the hold that stops it; about 0.25.
    float timerToccato = 0;
    float sogliaToccato = 0.25f;
    /// The most spin, in degrees a frame; about 40.
    float clampInerzia = 40;
    /// From the last frame's sweep to the spin; about 1.
    float modificatoreInerzia = 1;
    /// Degrees a frame lost each second; about 3.
    float coefficenteFrenata = 3;
    /// The spin now, in degrees a frame.
    float angoloInerzia = 0;
    Handle<Object> spinner;
    /// The finger drives the spinner; a finger rests on a fast spinner.
    bool premuto = false;
    bool toccato = false;
    /// The hum, looping.
    Handle<SoundSource> myAudio;

private:
    void OnStart() override { teleCamera = Camera::Main(); }
    void OnFrame() override;
    void LeggiTocco();
    void Gira(float gradi) const;
};

/// The cap in the middle: a finger resting on it while the spinner runs fast feels it buzz.
class CentroSpinner : public Component {
public:
    Handle<Spinner> spinner;
    bool inputOn = false;
    /// In pixels, z = 0.
    Vec3 inputPosition;
    Handle<Camera> teleCamera;
    LayerMask layerMask = 0;
    /// The spinner's spin, in degrees a frame.
    float velocita = 0;
    float timer = 0;
    /// Seconds between buzzes; about 0.12.
    float sogliaTimer = 0.12f;

private:
    void OnStart() override { teleCamera = Camera::Main(); }
    void OnFrame() override;
};

}  // namespace Toys::Spinner
