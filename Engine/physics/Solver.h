// What the simulation needs of a physics library. Private to the physics module.
#pragma once

#include <span>

#include "Engine/physics/Collider.h"
#include "Engine/physics/Joint.h"

namespace Engine {

/// A place and a rotation, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
    Pose ToLocal(const Pose& pose) const {
        return {ToLocal(pose.position), Inverse(rotation) * pose.rotation};
    }
    /// Radians from +x to the pose's own x, as seen in the xy plane.
    float Heading() const {
        const Vec3 right = rotation * Axis::right;
        return std::atan2(right.y, right.x);
    }
    bool operator==(const Pose&) const = default;
};

inline Pose Blend(const Pose& from, const Pose& to, float t) {
    if (t >= 1 || from == to) return to;
    return {Mix(from.position, to.position, t), Mix(from.rotation, to.rotation, t)};
}

/// A collider's shape at one scale.
class Figure {
public:
    struct Hit {
        float distance = 0;
        Vec3 normal;
        Vec2 uv;
    };

    virtual ~Figure() = default;
    virtual Bounds BoundsAt(const Pose& pose) const = 0;
    virtual std::optional<Hit> Cast(const Pose& pose, const Ray& ray, float length) const = 0;
    /// `other` is of the same solver.
    virtual bool Overlaps(const Pose& pose, const Figure& other, const Pose& otherPose) const = 0;
    virtual Vec3 Nearest(const Pose& pose, Vec3 point) const = 0;
};

/// Colliders that move as one, as the library holds them. When anything that it was made from
/// changes it is simply made again, since all that lasts is kept in the components.
class Solid {
public:
    enum class Kind { Static, Kinematic, Dynamic };

    struct Traits {
        Kind kind = Kind::Static;
        float mass = 1;
        std::optional<Vec3> centreOfMass;
        Axes lockedMove;
        Axes lockedTurn;
        bool canSleep = true;
        bool continuous = false;

        bool operator==(const Traits&) const = default;
    };
    struct Piece {
        ColliderState* collider;
        std::shared_ptr<Figure> figure;
        Pose offset;
        float friction;
        float bounce;
    };
    struct Motion {
        Vec3 velocity;
        Vec3 spin;
    };

    virtual ~Solid() = default;
    virtual void Place(const Pose& pose) = 0;
    /// For a kinematic solid: gets there by the end of the coming step.
    virtual void Glide(const Pose& goal, float seconds) = 0;
    /// For a dynamic solid: how it enters the coming step, and what acts on it throughout.
    virtual void Drive(const Motion& motion, Vec3 force, Vec3 torque) = 0;
    /// Brings `pose` up to date after a step.
    virtual Motion Read(Pose& pose) const = 0;

    virtual bool IsAwake() const = 0;
    virtual void SetAwake(bool awake) = 0;
    /// From the solid's origin, along its axes.
    virtual Vec3 CentreOfMass() const = 0;
    /// The change of spin that an angular impulse makes.
    virtual Vec3 SpinFrom(Vec3 impulse) const = 0;
};

/// A joint as the library holds it. It must go before either of its solids does.
class Link {
public:
    enum class Kind { Hinge, Ball, Spring };

    /// Anchors and axis are in the solids' own spaces.
    struct Traits {
        Kind kind = Kind::Ball;
        Vec3 anchor;
        Vec3 otherAnchor;
        bool bodiesCollide = false;
        Vec3 axis = Axis::forward;
        /// The solid's rotation in the other's space at angle 0.
        Quat rest;
        std::optional<Hinge::Limits> limits;
        Hinge::Motor motor;
        float minLength = 0;
        float maxLength = 0;
        /// In 2D, the frequency and the damping ratio.
        float stiffness = 0;
        float damping = 0;

        bool operator==(const Traits&) const = default;
    };

    virtual ~Link() = default;
};

/// Two colliders in contact during a step. The normal points towards `a`; the velocity is `b`'s
/// less `a`'s.
struct Meeting {
    ColliderState* a;
    ColliderState* b;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

class Solver {
public:
    /// Says whether two colliders may push each other.
    using Filter = std::function<bool(const ColliderState&, const ColliderState&)>;

    static std::unique_ptr<Solver> Make2D(Filter filter);
    static std::unique_ptr<Solver> Make3D(Filter filter);

    virtual ~Solver() = default;
    /// None for a shape with no extent.
    virtual std::shared_ptr<Figure> MakeFigure(const ColliderBase::Shape& shape, Vec3 scale) = 0;
    virtual std::unique_ptr<Solid> MakeSolid(const Solid::Traits& traits,
                                             std::vector<Solid::Piece> pieces,
                                             const Pose& pose) = 0;
    /// Without `other` the link holds on to the world.
    virtual std::unique_ptr<Link> MakeLink(const Link::Traits& traits, Solid& solid,
                                           Solid* other) = 0;
    /// Adds to `meetings` in order of time; a pair may appear several times.
    virtual void Step(float seconds, std::vector<Meeting>& meetings) = 0;
};

}  // namespace Engine
