#pragma once

#include "Engine/scene/Object.h"

namespace Engine {

/// A ball or capsule that spring bones keep out of. The physical worlds know nothing of it.
class SpringBoneCollider : public Component {
public:
    float radius = 0.5f;
    /// The two ends of its core, in the object's space; the same point for a ball.
    Vec3 from;
    Vec3 to;

    explicit SpringBoneCollider(float radius = 0.5f) : radius(radius) {}

    /// The nearest place to `point` that is at least `clearance` outside.
    Vec3 PushOut(Vec3 point, float clearance) const;
};

/// Makes the objects below its own trail, sway and spring back, like hair or a branch. Each is a
/// bone that keeps its length. A pose that other code gives a bone becomes the one it returns to.
///
/// The bones are gathered when the component is enabled, and straightened when it is disabled.
/// A chain that has come to rest at its pose is left alone, and costs nothing, until its first
/// bone moves, a force pushes it or one of its colliders is enabled.
class SpringBones : public Component {
public:
    /// The first bone, which turns but stays in place; none means the object itself.
    Handle<Object> root;
    /// The share of the way back to its pose that a bone is drawn in 1/60 s; 0.1 is a twig.
    float stiffness = 0.1f;
    /// The share of its speed that a bone loses in 1/60 s; 0.1 swings a few times.
    float damping = 0.1f;
    /// Degrees that a bone may bend away from its pose.
    float maxBend = 90;
    /// A push on every bone, in world units per 1/60 s squared; 0.02 is a breeze.
    Vec3 force;
    /// Where the last bones end, in their own space; zero leaves them unturned.
    Vec3 tip;
    /// The bones' thickness against `colliders`, in world units.
    float radius = 0;
    std::vector<Handle<SpringBoneCollider>> colliders;
    /// Updates a second; 30 halves the cost.
    float updateRate = 60;
    /// The bones rest while they are farther than `maxDistance` from `viewer`, if there is one.
    Handle<Object> viewer;
    float maxDistance = 20;

private:
    /// The end of a bone.
    struct Knot {
        /// None for a tip.
        Handle<Object> object;
        int parent = -1;
        int branches = 0;
        Vec3 position;
        /// The move of the last update.
        Vec3 motion;
        /// The local pose to return to, and the one that was last written.
        Vec3 restPosition;
        Quat restRotation;
        Vec3 writtenPosition;
        Quat writtenRotation;
        /// Where the knot is while nothing is bent.
        Vec3 straight;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Straighten(); }

    void Gather(Object& bone, int parent);
    bool Settled() const;
    bool Disturbed() const;
    void Straighten();
    void Update(float sixtieths);
    void Bend();

    /// Parents before their children.
    std::vector<Knot> knots;
    /// Updates that are due; below zero until the knots have been placed.
    float owed = -1;
    /// At rest, and where the first bone was when the chain came to rest.
    bool resting = false;
    Vec3 restingPosition;
    Quat restingRotation;
};

}  // namespace Engine
