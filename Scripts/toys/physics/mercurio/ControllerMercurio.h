#pragma once

#include <vector>

#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Mercurio {

using namespace Engine;
using namespace MirvoFramework;

/// Drops of mercury on a tray: a finger pushes them about through a collider that follows it, and
/// a shake of the device throws them every way across the tray.
class ControllerMercurio : public Component {
public:
    /// The finger: a collider that shoves the drops, active only while a finger is on the tray.
    Handle<Object> dito;
    /// The widest speed that a shake gives a drop along each side of the tray, in units a second;
    /// about 8.
    float potenzaShake = 8;
    std::vector<Handle<Body>> rigidbodies;

    /// Bound to the tray's press and release. Only fingers that pressed the tray move the finger,
    /// the first of them while it is down; it goes away with the last.
    void OnPress(Tocco& tocco);
    void OnRelease(Tocco& tocco);
    /// Bound to the tray's keep, which comes for every finger.
    void OnKeep(Tocco& tocco);
    /// Bound to the shake of the device, every frame of it: each drop is given a new speed across
    /// the tray in place of the one it had.
    void Shake();

    /// The fingers on the tray, the one that the finger follows first.
    const std::vector<int>& DitiSulVassoio() const { return ditiSulVassoio; }

private:
    /// Puts the finger where it is wanted at once, rather than sweeping it there through the drops.
    void Posa(Vec3 dove);

    std::vector<int> ditiSulVassoio;
};

}  // namespace Toys::Mercurio
