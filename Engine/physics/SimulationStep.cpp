// One step of a physical world: hand over, solve, read back, report.
#include "Engine/physics/PhysicsLoop.h"
#include "Engine/physics/Simulation.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

constexpr std::array bothWorlds{Dimensions::Three, Dimensions::Two};

Vec3 Without(Vec3 v, Axes axes) {
    return {axes.x ? 0 : v.x, axes.y ? 0 : v.y, axes.z ? 0 : v.z};
}

Vec3 FiniteOrZero(Vec3 v) {
    return IsFinite(v) ? v : Vec3(0);
}

// A collider without a body counts as resting. For one with a body the test is exact: Step copies
// pose to previous before anything moves it, so the two are equal afterwards only if the step left
// the body where it was.
bool IsResting(const ColliderState& state) {
    return !state.body || state.body->previous == state.body->pose;
}

}  // namespace

// The order matters. Tie comes before the hinge springs, which need the link and its traits, and
// the springs before Drive, which takes the torque that they add and clears it. Guide runs after
// previous is saved, since it moves the pose itself. Bodies are read back in a loop of their own
// before contacts are noted, because IsResting compares poses from after the step.
void Simulation::Step(float seconds) {
    if (!bodies.empty()) NoteNewLayers();
    for (auto& [serial, state] : bodies) Prepare(state);
    Refresh();
    WakeDisturbed();

    // Most scenes have colliders only to be touched, and those never reach the solver.
    if (!bodies.empty()) {
        PlaceStatics();
        for (auto& [serial, state] : joints) {
            Tie(state);
            ApplyHingeSpring(state, seconds);
        }
        for (auto& [serial, state] : bodies) {
            state.previous = state.pose;
            if (state.body->kinematic) Guide(state, seconds);
        }
        for (auto& [serial, state] : bodies) Drive(state, seconds);

        std::vector<Meeting> meetings;
        solver->Step(seconds, meetings);
        for (auto& [serial, state] : bodies) Read(state);
        Show(1);
        for (const Meeting& meeting : meetings) {
            contacts.NoteContact(meeting, IsResting(*meeting.a) && IsResting(*meeting.b));
        }
    }
    NoteOverlaps();
    contacts.Report();
}

// A new solid meets everything afresh, and whatever slept on or in the old one wakes.
void Simulation::NoteNewLayers() {
    for (auto& [serial, state] : colliders) {
        const int layer = state.collider->Owner().Layer();
        if (std::exchange(state.layer, layer) != layer) DropSolid(state);
    }
}

void Simulation::WakeDisturbed() {
    // Taking the list also empties it, even when nothing is asleep, so places from earlier steps
    // cannot wake a body that falls asleep later.
    const std::vector<Bounds> places = std::exchange(disturbed, {});
    if (std::ranges::none_of(bodies, [](auto& entry) { return entry.second.body->asleep; })) return;
    for (const Bounds& place : places) {
        if (place.IsEmpty()) continue;
        for (const ColliderState* near : Near(place, allLayers)) {
            // This changes just the component. Drive then finds that it disagrees with the solid
            // and wakes that too.
            if (near->body) near->body->body->asleep = false;
        }
    }
}

void Simulation::PlaceStatics() {
    if (!std::exchange(staticsChanged, false)) return;
    for (auto& [serial, state] : colliders) {
        const ColliderBase& collider = *state.collider;
        if (state.body || state.solid || !state.figure || collider.trigger) continue;
        state.solid = solver->MakeSolid(
            {}, {{&state, state.figure, {}, collider.friction, collider.bounce}}, state.pose);
        // WakeDisturbed has already run in this step, so what sleeps here is woken in the next
        // one.
        disturbed.push_back(state.bounds);
    }
}

void Simulation::Tie(JointState& state) {
    const Joint& joint = *state.joint;
    const auto liveState = [this](Handle<BodyBase> body) {
        return body && body->dimensions == dimensions ? *body->live : nullptr;
    };
    BodyState* body = liveState(joint.Owner().Get<BodyBase>());
    BodyState* other = liveState(joint.connected);
    if (!body || body == other || (!other && !joint.tiedToWorld)) body = other = nullptr;
    if (body != state.body || other != state.other) {
        if (state.body) WakeJoined(*state.body);
        state.link.reset();
        state.body = body;
        state.other = other;
    }
    if (!body) return;

    const Link::Traits traits = Describe(state);
    if (state.link && traits == state.traits) return;
    state.traits = traits;
    state.link.reset();
    // A link cannot move two kinematic ends, or a kinematic one tied to the world, so none is
    // made. The link stays null, and this point is reached again in later steps until an end
    // changes.
    if (body->body->kinematic && (!other || other->body->kinematic)) return;
    state.link = solver->MakeLink(traits, *body->solid, other ? other->solid.get() : nullptr);
    WakeJoined(*body);
}

Link::Traits Simulation::Describe(JointState& state) {
    Joint& joint = *state.joint;
    const Pose own = Frame(state.body->pose);
    const Pose other = state.other ? Frame(state.other->pose) : Pose{};
    const Handle<Object> otherObject = state.other ? &state.other->body->Owner() : nullptr;
    const Vec3 anchor = joint.Owner().PointToWorld(joint.anchor);
    // The rotation at rest and the partner's anchor are fixed the first time they are needed and
    // kept in the joint, so a link made again later holds to the same pose, not to wherever the
    // bodies have got to.
    if (!joint.rest) joint.rest = other.ToLocal(own).rotation;
    if (!joint.connectedAnchor) {
        joint.connectedAnchor = otherObject ? otherObject->PointToLocal(anchor) : anchor;
    }
    const Vec3 otherAnchor =
        otherObject ? otherObject->PointToWorld(*joint.connectedAnchor) : *joint.connectedAnchor;
    // Rounding alone must not count as a change.
    const auto steady = [](Vec3 now, Vec3 before) {
        // The comparison is with the stored value, which stays put while the difference is small,
        // so slow drift still adds up: at 0.0004 a step, the third step is 0.0012 away and counts
        // as a change.
        return Distance(now, before) < 1e-3f ? before : now;
    };

    Link::Traits traits{.anchor = steady(own.ToLocal(anchor), state.traits.anchor),
                        .otherAnchor = steady(other.ToLocal(otherAnchor), state.traits.otherAnchor),
                        .bodiesCollide = joint.bodiesCollide,
                        .rest = *joint.rest};
    if (const auto* hinge = dynamic_cast<const Hinge*>(&joint)) {
        traits.kind = Link::Kind::Hinge;
        traits.axis = hinge->TurnAxis();
        traits.limits = hinge->limits;
        traits.motor = hinge->motor;
    } else if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint)) {
        traits.kind = Link::Kind::Spring;
        traits.minLength = spring->minLength;
        traits.maxLength = spring->maxLength;
        traits.stiffness = spring->stiffness;
        traits.damping = spring->damping;
    } else if (const auto* flat = dynamic_cast<const SpringJoint2D*>(&joint)) {
        traits.kind = Link::Kind::Spring;
        traits.minLength = traits.maxLength = flat->length;
        traits.stiffness = flat->frequency;
        traits.damping = flat->dampingRatio;
    }
    return traits;
}

// The torque is the one that the spring will have at the end of the step, so none is too stiff.
void Simulation::ApplyHingeSpring(const JointState& state, float seconds) {
    if (!state.link || state.traits.kind != Link::Kind::Hinge) return;
    const auto& hinge = static_cast<const Hinge&>(*state.joint);
    if (hinge.stiffness <= 0 && hinge.damping <= 0) return;

    const Vec3 axis = Frame(state.body->pose).rotation * hinge.TurnAxis();
    // The spin that a unit of angular impulse about the axis gives this side when it has to swing
    // about its anchor: 1 / (I + m d^2), with d the distance from the centre of mass to the axis.
    // With I = 2, m = 3 and d = 1, free is 0.5 and the result 0.5 / 2.5 = 0.2.
    const auto mobility = [&](const BodyState* side, Vec3 anchor) {
        if (!side || side->body->kinematic) return 0.0f;
        const Vec3 arm = Frame(side->pose).rotation * (side->solid->CentreOfMass() - anchor);
        const float free = Dot(axis, side->solid->SpinFrom(axis));
        return free / (1 + free * side->traits.mass * LengthSquared(Cross(arm, axis)));
    };
    const float yielding =
        mobility(state.body, state.traits.anchor) + mobility(state.other, state.traits.otherAnchor);
    const Vec3 spin = state.body->body->spin - (state.other ? state.other->body->spin : Vec3(0));
    const float resistance = hinge.damping + seconds * hinge.stiffness;
    // At an angle of 0.1 radians with no spin or damping, a yielding of 1 and a step of 0.02,
    // stiffness 1,000,000 gives 100,000 / 401, about 249. That makes a spin of 5, which undoes the
    // 0.1 in one step without overshooting.
    const float torque = (hinge.stiffness * Radians(hinge.Angle()) + resistance * Dot(spin, axis)) /
                         (1 + seconds * resistance * yielding);
    state.body->body->torque -= axis * torque;
    if (state.other) state.other->body->torque += axis * torque;
}

void Simulation::Guide(BodyState& state, float seconds) {
    const BodyBase& body = *state.body;
    if (state.goal) {
        state.pose = *std::exchange(state.goal, {});
    } else if (IsFlat() && (body.velocity != Vec3(0) || body.spin.z != 0)) {
        state.pose.position += body.velocity * seconds;
        state.pose.rotation = glm::normalize(glm::angleAxis(body.spin.z * seconds, Axis::forward) *
                                             state.pose.rotation);
    }
    state.solid->Glide(state.pose, seconds);
    if (std::exchange(state.simulated, state.pose) != state.pose) WakeJoined(state);
}

// Drag and gravity are worked out here, so that both worlds agree and any drag is stable.
void Simulation::Drive(BodyState& state, float seconds) {
    BodyBase& body = *state.body;
    // Force and torque are taken and cleared before the check for kinematic bodies, so pushes on
    // such a body do not pile up and burst out when it turns dynamic.
    const Vec3 force = FiniteOrZero(std::exchange(body.force, {}));
    const Vec3 torque = FiniteOrZero(std::exchange(body.torque, {}));
    const bool roused = std::exchange(state.roused, false);
    if (body.kinematic) return;
    // The component decides, and the solver is told when the two disagree. If roused is set the
    // call is made even when both are awake, which restarts the library's countdown to sleep.
    if (roused || body.asleep == state.solid->IsAwake()) state.solid->SetAwake(!body.asleep);

    // Dividing keeps the factor between 0 and 1 whatever the drag, where 1 - seconds * drag could
    // turn negative. Drag 2 with a step of 0.02 gives 1 / 1.04, about 0.96, and drag 1000 gives 1
    // / 21. Force is scaled too, as it acts within the same step.
    const float keep = 1 / (1 + seconds * std::max(body.drag, 0.0f));
    const float keepSpin = 1 / (1 + seconds * std::max(body.angularDrag, 0.0f));
    const Vec3 weight = gravity * body.gravityScale * state.traits.mass;
    const Vec3 spin = ClampLength(FiniteOrZero(body.spin) * keepSpin, body.maxSpin);
    state.solid->Drive({Without(FiniteOrZero(body.velocity) * keep, body.lockedMove),
                        Without(spin, body.lockedTurn)},
                       Without((force + weight) * keep, body.lockedMove), torque * keepSpin);
}

void Simulation::Read(BodyState& state) {
    BodyBase& body = *state.body;
    if (body.kinematic) return;
    const bool awake = state.solid->IsAwake();
    // A body that slept before and still does has nothing new to read. One that has just fallen
    // asleep goes on, so its last pose is taken and its speeds become zero.
    if (std::exchange(body.asleep, !awake) && !awake) return;
    const Solid::Motion motion = state.solid->Read(state.pose);
    state.simulated = state.pose;
    body.velocity = awake ? motion.velocity : Vec3(0);
    body.spin = awake ? ClampLength(motion.spin, body.maxSpin) : Vec3(0);
}

void Simulation::NoteOverlaps() {
    const auto mobile = [](const ColliderState& state) { return state.body || state.hasMoved; };
    const auto isTrigger = [](const auto& entry) { return entry.second.collider->trigger; };
    if (std::ranges::none_of(colliders, isTrigger)) return;
    Refresh();
    for (auto& [serial, a] : colliders) {
        if (!a.figure || !mobile(a)) continue;
        for (ColliderState* b : Near(a.bounds, allLayers)) {
            // A pair must be noted once. With both mobile it is taken from the lower serial: 3
            // finds 7, and 7 skips 3. If 7 alone is mobile, 3 starts no search of its own, so 7
            // takes the pair. Equal serials mean that the collider found itself.
            const bool foundFromThere = mobile(*b) && b->serial <= a.serial;
            if (foundFromThere || (a.body && a.body == b->body)) continue;
            if (!(a.collider->trigger || b->collider->trigger) || !MayMeet(a, *b)) continue;
            if (!contacts.IsHeard(a) && !contacts.IsHeard(*b)) continue;
            if (a.figure->Overlaps(a.pose, *b->figure, b->pose)) contacts.NoteOverlap(a, *b);
        }
    }
}

void PhysicsLoop::ShowTruePoses() {
    for (const Dimensions world : bothWorlds) Simulation::Of(world).Show(1);
}

void PhysicsLoop::Step() {
    for (const Dimensions world : bothWorlds) Simulation::Of(world).Step(Time::PhysicsStep());
}

void PhysicsLoop::ShowSmoothedPoses() {
    for (const Dimensions world : bothWorlds) Simulation::Of(world).Show(Time::PhysicsLag());
}

void PhysicsLoop::Reset() {
    Simulation::ResetAll();
}

}  // namespace Engine
