// Small components that rein in or push bodies.
#pragma once

#include "Engine/animation/SpringBones.h"
#include "Engine/physics/Contact.h"

namespace ToyKit {

using namespace Engine;

/// Caps a 3D body's speed, in world units a second.
class LimitSpeed : public Component {
public:
    float maxSpeed = 200;
    Handle<Body> rigid;

private:
    void OnReset() override { rigid = Owner().Get<Body>(); }
    void OnPhysicsStep() override;
};

/// Caps a 2D body's speed, in world units a second.
class VelocitaMassima : public Component {
public:
    float velocitaMassima = 0;
    Handle<Body2D> myRigidbody;

private:
    void OnPhysicsStep() override;
};

/// Pushes the 3D bodies in its trigger away from its position.
class RepelliRigidbody : public ContactListener {
public:
    /// Force for each unit of distance, and the most that is given.
    float potenzaRepulsione = 10;
    float potenzaMassima = 10;

private:
    void OnOverlapStay(Collider& altro) override;
};

/// Kicks 3D bodies in random directions of the xy plane.
class Shake : public Component {
public:
    /// The greatest speed along each axis.
    float potenzaShake = 10;
    std::vector<Handle<Body>> rigid;

    void Scuoti();
    void SetRigidbody(std::vector<Handle<Body>> corpi) { rigid = std::move(corpi); }
    void SetRigidbody(const std::vector<Handle<Object>>& oggetti);
};

/// Makes spring bones cheaper when asked, for a device that cannot keep up.
class RiduciFrequenzaOssaElastiche : public Component {
public:
    /// Updates a second.
    float frequenzaDesiderata = 30;
    std::vector<Handle<SpringBones>> scriptOssa;

    void RiduciFrequenza();
};

}  // namespace ToyKit
