// Small components that let an object follow or answer a finger without a controller of its own.
// Those that read the fingers themselves see them through the main camera.
#pragma once

#include "Engine/audio/Clip.h"
#include "MirvoFramework/input/Draggable.h"

namespace Engine {
class TrailRenderer;
}

namespace ToyKit {

using namespace Engine;
using namespace MirvoFramework;

/// Puts an object under the first finger, with a sound and a pulse while that moves.
class TrascinaOggetto : public Component {
public:
    Handle<Object> oggetto;
    float z = 0;
    /// Milliseconds; 0 for none.
    float vibrazione = 0;
    ClipPtr audioclip;

private:
    void OnFrame() override;
};

/// Lets a single finger carry a 3D body in the plane z = 0, and throw it.
class DragRigidbody3D : public Component {
public:
    /// The share of the way to the finger that the body covers in a physics step, 0..1.
    float velocitaLerp = 0;
    /// Speed for each unit that the body lags behind the finger, and the most that it gets.
    float potenzaThrow = 0;
    float maxThrowSpeed = 0;
    LayerMask layerMask = 0;
    /// With `canCancel`, a finger over these layers grabs nothing and drops what it holds.
    LayerMask layerMaskCancel = 0;
    bool canCancel = false;

    /// The held body, or none.
    Handle<Body> Preso() const { return myRigid; }
    /// Throws the held body.
    void Cancella();
    void Segui(Vec3 punto);

private:
    void OnFrame() override;
    void OnPhysicsStep() override { Segui(posizioneDragger); }

    void Prendi(const Ray& raggio);

    Vec3 posizioneDragger;
    Handle<Body> myRigid;
    float gravitaPropria = 1;
};

/// Switches dragging off above a height, and keeps its targets between y = -5 and 0.
class LimitaDraggableCoordinata : public Component {
public:
    float coordinataMassima = -0.5f;
    Handle<Draggable> draggable;
    Handle<Touchable> touchable;
    /// The object whose height counts.
    Handle<Object> target;

private:
    void OnPhysicsStep() override;
};

/// Turns an object about the camera's axes. The scene binds it to a `Touchable`.
class RelativeCameraOrbit : public Component {
public:
    Handle<Object> oggetto;
    /// Degrees a second for each world unit that the finger moves in a frame.
    float velocita = 5;
    /// None means the main camera's object.
    Handle<Object> telecamera;

    void OnPress() { hasPressed = true; }
    void OnDrag(Tocco& tocco);
    void OnRelase() { hasPressed = false; }

private:
    bool hasPressed = false;
};

/// Keeps its object under a finger, with a trail while it drags. The scene binds it to a
/// `Touchable`.
class SeguiDito : public Component {
public:
    /// Optional.
    Handle<TrailRenderer> trail;

    void OnPress(Tocco& tocco) { OnDrag(tocco); }
    void OnBeginDrag(Tocco& tocco);
    void OnDrag(Tocco& tocco);
    void OnRelease(Tocco& tocco);
};

/// Fires in every frame in which the first finger is on its object.
class SimpleOnKeep : public Component {
public:
    LayerMask layerMask = 0;
    /// Only if the scene has bound it.
    Event<> onKeep;

    /// In pixels; none while nothing is pressed.
    static std::optional<Vec3> GetPointerScreenPosition();

private:
    void OnFrame() override;
};

/// Shows a marker under each of the first ten fingers.
class TouchVisualizer : public Component {
public:
    Handle<Object> prefabTocco;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::array<Handle<Object>, 10> tocchiObj;
};

}  // namespace ToyKit
