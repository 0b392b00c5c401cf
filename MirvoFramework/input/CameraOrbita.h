#pragma once

#include "MirvoFramework/tween/Tween.h"

namespace MirvoFramework {

class Tocco;

/// Orbits a camera's pivot with a dragged finger, and lets it coast. Bind the three handlers to a
/// `Touchable`.
class CameraOrbita : public Component {
public:
    /// In a scene, starts as the component's own object.
    Handle<Object> pernoCamera;
    /// At 1 and 60 frames a second, a drag across the screen turns about 170°.
    float velocitaRotazione = 1;
    bool limitaVelocita = true;
    /// Fractions of the screen a frame.
    float velocitaMassima = 0.05f;
    /// Turns only for a finger that has pressed the rig's own touchable object.
    bool intercettabileDagliOggetti = true;
    bool invertito = false;
    bool timeIndipendent = true;
    bool inerzia = true;
    /// Seconds.
    float durataInerzia = 0.1f;
    Curve curvaInerzia = CurvaAnimazione::Smooth();

    void OnPress(const Tocco& tocco);
    void OnDrag(const Tocco& tocco);
    void OnRelease(const Tocco& tocco);
    /// By a movement in fractions of the screen.
    void Ruota(Vec2 valore);

private:
    void OnReset() override { pernoCamera = Owner(); }

    bool colliderTouchableToccato = false;
    Transient<TweenHandle> tweenInerzia;
};

/// Turns two objects about the world's origin with a dragged finger, one for each direction.
class CameraOrbit : public Component {
public:
    /// Turned about the right axis by vertical drags, and about the up axis by horizontal ones.
    Handle<Object> asseY;
    Handle<Object> asseX;
    /// Of `asseX` and of `asseY`; 5000 turns about 80° for a drag of the screen's height.
    float velocitaRotazioneY = 0;
    float velocitaRotazioneX = 0;

    /// For a drag event.
    void Gira(const Tocco& tocco);

private:
    void OnStart() override;

    /// The screen's height over its width.
    float ratio = 0;
};

}  // namespace MirvoFramework
