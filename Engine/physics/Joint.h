#pragma once

#include "Engine/physics/Body.h"

namespace Engine {

struct JointState;

/// Ties the body on its object to another body, or to the world. The fields may change at any time.
class Joint : public Component {
public:
    /// Where the joint holds its own body, in the object's space.
    Vec3 anchor;
    /// Whether the two bodies still collide with each other.
    bool bodiesCollide = false;

    /// Ties the joint to `body`, or to the world for none, at `otherAnchor` in that one's space.
    /// Without an anchor it holds wherever its own is at the next step. A joint starts tied to the
    /// world in this way; disable it to let go.
    void Connect(Handle<BodyBase> body, std::optional<Vec3> otherAnchor = {});
    Handle<BodyBase> Connected() const { return connected; }
    /// In the connected object's space; none until it is known.
    std::optional<Vec3> ConnectedAnchor() const { return connectedAnchor; }

protected:
    Joint(Dimensions dimensions, Vec3 anchor) : anchor(anchor), dimensions(dimensions) {}

    /// Degrees that the body has turned about `axis`, against the other, since they were tied.
    float TurnAbout(Vec3 axis) const;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    Dimensions dimensions;
    Handle<BodyBase> connected;
    bool tiedToWorld = true;
    std::optional<Vec3> connectedAnchor;
    /// The body's rotation in the other's space when they were tied.
    std::optional<Quat> rest;
    Transient<JointState*> live;
};

/// What both hinges share. Angles are those of the own body, from where it was when tied.
class Hinge : public Joint {
public:
    struct Limits {
        /// Degrees, within -180..180.
        float min = 0;
        float max = 0;

        bool operator==(const Limits&) const = default;
    };
    struct Motor {
        /// Degrees a second.
        float speed = 0;
        /// 0 switches the motor off.
        float maxTorque = 0;

        bool operator==(const Motor&) const = default;
    };

    std::optional<Limits> limits;
    Motor motor;
    /// Torque for each radian away from angle 0, and for each radian a second; 0 swings freely.
    float stiffness = 0;
    float damping = 0;

    /// Degrees in -180..180, in the sense of `AngleAxis`: counter-clockwise in 2D.
    float Angle() const { return TurnAbout(axis); }
    /// In the object's space.
    Vec3 TurnAxis() const { return axis; }

protected:
    Hinge(Dimensions dimensions, Vec3 anchor, Vec3 axis, Handle<BodyBase> other)
        : Joint(dimensions, anchor), axis(Normalized(axis)) {
        Connect(other);
    }

private:
    Vec3 axis;
};

/// Lets a body turn about one axis only, like a door.
class HingeJoint : public Hinge {
public:
    explicit HingeJoint(Vec3 anchor = {}, Vec3 axis = Axis::right, Handle<Body> other = {})
        : Hinge(Dimensions::Three, anchor, axis, other) {}
};

/// A pin through a flat body.
class HingeJoint2D : public Hinge {
public:
    explicit HingeJoint2D(Vec2 anchor = {}, Handle<Body2D> other = {})
        : Hinge(Dimensions::Two, Vec3(anchor, 0), Axis::forward, other) {}
};

/// Lets a body swing every way about one point, like a bag on a hook.
class BallJoint : public Joint {
public:
    explicit BallJoint(Vec3 anchor = {}, Handle<Body> other = {})
        : Joint(Dimensions::Three, anchor) {
        Connect(other);
    }
};

/// Draws two anchors back whenever they are nearer than `minLength` or farther than `maxLength`.
class SpringJoint : public Joint {
public:
    float minLength = 0;
    float maxLength = 0;
    /// Newtons for each unit of stretch, and for each unit a second.
    float stiffness = 10;
    float damping = 0.2f;

    explicit SpringJoint(Vec3 anchor = {}) : Joint(Dimensions::Three, anchor) {}
};

/// Draws two anchors to `length` apart, equally fast whatever the masses.
class SpringJoint2D : public Joint {
public:
    float length = 0;
    /// Swings a second; 0 makes a rigid rod.
    float frequency = 1;
    /// 0 swings for ever; 1 just does not overshoot.
    float dampingRatio = 0;

    explicit SpringJoint2D(Vec2 anchor = {}) : Joint(Dimensions::Two, Vec3(anchor, 0)) {}
};

}  // namespace Engine
