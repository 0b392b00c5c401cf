/*
 * Turns calls on a body into changes of velocity, spin, force and torque, and tells the simulation
 * of its dimensions through the record in `live`. Sudden pushes change the motion at once, while
 * steady forces gather for the next step. What depends on the colliders, such as the centre of
 * mass or the answer to a twisting blow, goes through `Current`, which has the record prepared
 * first. While the body is not live there is no record, so such calls fall back on the body's own
 * fields or do nothing.
 */
#include "Engine/physics/Body.h"

#include "Engine/physics/Simulation.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

bool IgnoresMass(ForceKind kind) {
    return kind == ForceKind::Acceleration || kind == ForceKind::VelocityChange;
}

bool IsSudden(ForceKind kind) {
    return kind == ForceKind::Impulse || kind == ForceKind::VelocityChange;
}

}  // namespace

void BodyBase::OnEnable() {
    Simulation::Of(dimensions).Add(*this);
    // A body that slept when it was disabled comes back awake.
    asleep = false;
}

void BodyBase::OnDisable() {
    if (*live) Simulation::Of(dimensions).Remove(**live);
    // Forces gathered for a step that will not come are dropped; velocity and spin are left as
    // they are.
    force = torque = {};
}

void BodyBase::OnPoseChanged() {
    if (*live) (*live)->objectMoved = true;
}

void BodyBase::OnHierarchyChanged() {
    if (*live) Simulation::Of(dimensions).NoteNewParent(**live);
}

const BodyState* BodyBase::Current() const {
    if (*live) Simulation::Of(dimensions).Prepare(**live);
    return *live;
}

void BodyBase::SetKinematic(bool value) {
    // Setting the value it already has must not stop or wake the body.
    if (std::exchange(kinematic, value) == value) return;
    if (kinematic) Stop();
    if (*live) Simulation::Of(dimensions).Settle(**live);
    Wake();
}

void BodyBase::Stop() {
    velocity = spin = force = torque = {};
}

void BodyBase::Wake() {
    asleep = false;
    if (*live) (*live)->roused = true;
}

void BodyBase::WakeIfAsleep() {
    if (asleep) Wake();
}

void BodyBase::Sleep() {
    // Called for the preparing, not for the result: it happens while the body still has its old
    // motion and is not yet marked asleep.
    Current();
    Stop();
    asleep = true;
}

Vec3 BodyBase::WorldCentreOfMass() const {
    const BodyState* state = Current();
    const Vec3 centre = state ? state->solid->CentreOfMass() : centreOfMass.value_or(Vec3(0));
    Pose pose{Owner().Position(), Owner().Rotation()};
    // A flat body turns about z alone, so any tilt of the object is left out.
    if (dimensions == Dimensions::Two) pose.rotation = Euler(0, 0, Degrees(pose.Heading()));
    return pose.ToWorld(centre);
}

void BodyBase::SetMotion(Vec3 newVelocity, Vec3 newSpin) {
    velocity = newVelocity;
    spin = newSpin;
    // Setting a motion of zero leaves a sleeping body asleep.
    if (velocity != Vec3(0) || spin != Vec3(0)) Wake();
}

// Kinds that ignore mass are first multiplied by it, so that only true forces and impulses remain,
// as the twist about `point` needs. With mass 2, a velocity change of 3 becomes an impulse of 6,
// and the division below gives 3 again.
void BodyBase::Push(Vec3 amount, std::optional<Vec3> point, ForceKind kind) {
    if (kinematic || amount == Vec3(0) || !IsFinite(amount)) return;
    // Keeps the division finite when the mass is zero or negative.
    const float ownMass = std::max(mass, 1e-6f);
    if (IgnoresMass(kind)) amount *= ownMass;
    if (IsSudden(kind)) {
        velocity += amount / ownMass;
    } else if (*live) {
        force += amount;
    }
    if (point) {
        // A blow of (0, 3, 0) at a point 2 to the right of the centre twists by (0, 0, 6).
        Twist(Cross(*point - WorldCentreOfMass(), amount),
              IsSudden(kind) ? ForceKind::Impulse : ForceKind::Force);
    }
    WakeIfAsleep();
}

void BodyBase::Twist(Vec3 amount, ForceKind kind) {
    // Done before the test for zero, so that a twist about x or y alone does not even wake a flat
    // body.
    if (dimensions == Dimensions::Two) amount = {0, 0, amount.z};
    if (kinematic || amount == Vec3(0) || !IsFinite(amount)) return;
    switch (kind) {
        case ForceKind::Force:
            if (*live) torque += amount;
            break;
        case ForceKind::Acceleration:
            // Needs no inertia, so it goes straight into the spin, one step's worth for each call.
            spin += amount * Time::PhysicsStep();
            break;
        case ForceKind::Impulse:
            if (const BodyState* state = Current()) spin += state->solid->SpinFrom(amount);
            break;
        case ForceKind::VelocityChange:
            spin += amount;
            break;
    }
    WakeIfAsleep();
}

void BodyBase::Travel(std::optional<Vec3> position, std::optional<Quat> rotation) {
    if (kinematic && Current()) {
        BodyState& state = **live;
        // Starts from a goal already set, so that `MoveTo` and `TurnTo` before the same step both
        // count.
        const Pose goal = state.goal.value_or(state.pose);
        state.goal = {position.value_or(goal.position), rotation.value_or(goal.rotation)};
        return;
    }
    if (position) Owner().SetPosition(*position);
    if (rotation) Owner().SetRotation(*rotation);
}

Vec3 Body::VelocityAt(Vec3 point) const {
    // With a spin of (0, 0, 2), a point 3 along x from the centre gains (0, 6, 0).
    return velocity + Cross(spin, point - WorldCentreOfMass());
}

void Body::ApplyBlast(float strength, Vec3 centre, float radius, float lift, ForceKind kind) {
    const BodyState* state = Current();
    if (!state) return;
    const Vec3 middle = WorldCentreOfMass();
    // The fallback when no solid collider has a nearer point.
    Vec3 nearest = middle;
    for (const ColliderState* piece : state->colliders) {
        if (!piece->figure || piece->collider->IsTrigger()) continue;
        const Vec3 point = piece->figure->Nearest(piece->pose, centre);
        if (Distance(point, centre) < Distance(nearest, centre)) nearest = point;
    }
    // At distance 4 of radius 10 the fade is 0.6; beyond the radius it is 0, and `Push` then
    // ignores the blast.
    const float fade = radius > 0 ? Clamp01(1 - Distance(nearest, centre) / radius) : 1;
    // From inside, a blast pushes the whole body.
    if (Distance(nearest, centre) < 1e-3f) nearest = middle;
    const Vec3 away = Normalized(nearest - centre + Axis::up * lift);
    // A blast right at the centre of mass, without lift, has no direction and pushes up.
    Push((away == Vec3(0) ? Axis::up : away) * strength * fade, nearest, kind);
}

}  // namespace Engine
