#pragma once

#include <optional>

#include "Engine/scene/Object.h"

namespace Engine {

struct BodyState;

/// Which of the two worlds a body, collider or joint is in. They never meet.
enum class Dimensions { Two, Three };

/// What the amount of a push means.
enum class ForceKind {
    /// Newtons, acting throughout the next physics step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// A blow, felt at once.
    Impulse,
    /// The same, whatever the mass.
    VelocityChange,
};

/// A choice of the world's axes: `body.lockedTurn = {.x = true, .z = true}`.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes All() { return {true, true, true}; }
    bool operator==(const Axes&) const = default;
};

/// What `Body` and `Body2D` share. A body moves its object, and is shaped by the colliders on that
/// object and on those below it that have no body of their own.
///
/// The fields may change at any time. Writing the object's pose puts the body there at once. In a
/// physics step the object has the body's true pose; in a frame, one smoothed between two steps.
class BodyBase : public Component {
public:
    /// Kilograms.
    float mass = 1;
    /// The share of its speed that the body loses in a second; 5 feels like honey.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Multiplies the world's gravity; 0 floats.
    float gravityScale = 1;
    /// From the object's position, along its axes, not scaled. None is the middle of the colliders.
    std::optional<Vec3> centreOfMass;
    Axes lockedMove;
    Axes lockedTurn;
    /// Radians a second.
    float maxSpin = 50;
    bool canSleep = true;
    /// For small, fast bodies, which would otherwise pass through thin walls.
    bool continuous = false;
    /// While kinematic: travel to a pose written to the object, shoving and dragging what is in
    /// the way, instead of appearing there.
    bool sweeps = false;

    /// A kinematic body feels nothing and goes only where it is put or, in 2D, where a velocity
    /// given to it leads. Becoming one stops the body.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// Takes away all speed and spin, and the forces waiting for the next step.
    void Stop();
    float Speed() const { return Length(velocity); }
    bool IsAsleep() const { return asleep; }
    void Wake();
    /// Stops the body and leaves it alone until something disturbs it.
    void Sleep();
    Vec3 WorldCentreOfMass() const;
    Dimensions Space() const { return dimensions; }

protected:
    BodyBase(Dimensions dimensions, float mass) : mass(mass), dimensions(dimensions) {}

    void SetMotion(Vec3 newVelocity, Vec3 newSpin);
    void Push(Vec3 amount, std::optional<Vec3> point, ForceKind kind);
    void Twist(Vec3 amount, ForceKind kind);
    /// Waking starts the wait before sleep again, so that a body pushed in every step, by the same
    /// force against a floor, would never sleep; a push only wakes a body that sleeps.
    void WakeIfAsleep();
    void Travel(std::optional<Vec3> position, std::optional<Quat> rotation);

    /// Null while the body is not live.
    const BodyState* Current() const;

    Vec3 velocity;
    Vec3 spin;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnHierarchyChanged() override;

    Dimensions dimensions;
    bool kinematic = false;
    bool asleep = false;
    Vec3 force;
    Vec3 torque;
    /// The simulation's record, while the body is live.
    Transient<BodyState*> live;
};

/// A solid thing in space. Directions and points are in the world's space.
class Body : public BodyBase {
public:
    explicit Body(float mass = 1) : BodyBase(Dimensions::Three, mass) {}

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { SetMotion(value, spin); }
    /// The axis of the turn, as long as its radians a second.
    Vec3 Spin() const { return spin; }
    void SetSpin(Vec3 value) { SetMotion(velocity, value); }
    Vec3 VelocityAt(Vec3 point) const;

    void ApplyForce(Vec3 amount, ForceKind kind = ForceKind::Force) { Push(amount, {}, kind); }
    void ApplyForceAt(Vec3 amount, Vec3 point, ForceKind kind = ForceKind::Force) {
        Push(amount, point, kind);
    }
    void ApplyTorque(Vec3 amount, ForceKind kind = ForceKind::Force) { Twist(amount, kind); }
    /// Pushes the body's nearest point away from `centre`, fading to nothing at `radius` (0 never
    /// fades). `lift` aims the push as if the centre were that much lower.
    void ApplyBlast(float strength, Vec3 centre, float radius, float lift = 0,
                    ForceKind kind = ForceKind::Force);

    /// A kinematic body travels there during the next step; any other is put there.
    void MoveTo(Vec3 position) { Travel(position, {}); }
    void TurnTo(Quat rotation) { Travel({}, rotation); }
};

/// A flat thing that moves in x and y and turns about z (`lockedTurn.z` forbids that).
class Body2D : public BodyBase {
public:
    explicit Body2D(float mass = 1) : BodyBase(Dimensions::Two, mass) {}

    Vec2 Velocity() const { return Vec2(velocity); }
    void SetVelocity(Vec2 value) { SetMotion(Vec3(value, 0), spin); }
    /// Degrees a second, counter-clockwise.
    float Spin() const { return Degrees(spin.z); }
    void SetSpin(float value) { SetMotion(velocity, {0, 0, Radians(value)}); }

    void ApplyForce(Vec2 amount, ForceKind kind = ForceKind::Force) {
        Push(Vec3(amount, 0), {}, kind);
    }
    void ApplyForceAt(Vec2 amount, Vec2 point, ForceKind kind = ForceKind::Force) {
        Push(Vec3(amount, 0), Vec3(point, 0), kind);
    }
    void ApplyTorque(float amount, ForceKind kind = ForceKind::Force) {
        Twist({0, 0, amount}, kind);
    }

    /// A kinematic body travels there during the next step; any other is put there.
    void MoveTo(Vec2 position) { Travel(Vec3(position, Owner().Position().z), {}); }
    void TurnTo(float degrees) { Travel({}, Euler(0, 0, degrees)); }
};

}  // namespace Engine
