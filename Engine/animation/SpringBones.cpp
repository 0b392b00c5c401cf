/*
 * Simulates a chain as knots in world space, one for each bone and one for the tip of each bone
 * without children. A late frame first puts the bones back in their rest pose, reads where the
 * knots would be unbent, runs the updates that are due, and then turns or moves the bones towards
 * the knots. That order matters: reading the targets from bones that are still bent would add each
 * frame's bend to the last. The knots are stored with parents first, and the passes over them rely
 * on it.
 */
#include "Engine/animation/SpringBones.h"

#include "Engine/scene/Time.h"

namespace Engine {
namespace {

// Updates beyond this are dropped, not saved up: a frame of 0.1 s at 60 updates a second owes six
// and runs four.
constexpr float mostUpdatesInAFrame = 4;
/// How near its pose, and how slow, in world units, a knot counts as still.
constexpr float stillness = 5e-4f;

}  // namespace

// Finds the nearest point of the core and moves `point` straight away from it. With a radius of
// 0.5, a world scale of 2 and a clearance of 0.1 the reach is 1.1, so a point 0.7 from the core
// ends up 1.1 from it.
Vec3 SpringBoneCollider::PushOut(Vec3 point, float clearance) const {
    const Vec3 a = Owner().PointToWorld(from), along = Owner().PointToWorld(to) - a;
    const Vec3 core = a + along * InverseLerp(0, LengthSquared(along), Dot(point - a, along));
    const float reach = radius * std::abs(Owner().WorldScale().x) + clearance;
    return Distance(point, core) < reach ? core + Normalized(point - core) * reach : point;
}

void SpringBones::OnEnable() {
    // A copy of a swaying chain starts from the pose at rest.
    Straighten();
    knots.clear();
    Gather(root ? *root : Owner(), -1);
    // Makes the next late frame place the knots on the pose without speed.
    owed = -1;
    resting = false;
}

// Depth first: a bone A with one child B gives A with parent -1, B with parent 0 and a tip with
// parent 1. Parents are kept as indices because the vector may move as it grows.
void SpringBones::Gather(Object& bone, int parent) {
    const int index = static_cast<int>(knots.size());
    knots.push_back({.object = bone,
                     .parent = parent,
                     .branches = std::max(bone.ChildCount(), 1),
                     .restPosition = bone.LocalPosition(),
                     .restRotation = bone.LocalRotation(),
                     .writtenPosition = bone.LocalPosition(),
                     .writtenRotation = bone.LocalRotation()});
    for (const Handle<Object>& child : bone.Children()) Gather(*child, index);
    if (bone.ChildCount() == 0) knots.push_back({.parent = index});
}

// A local pose that differs from the one last written here was set by other code, and becomes the
// new rest pose. Otherwise the bone is only carrying its own bend, which is undone.
void SpringBones::Straighten() {
    for (Knot& knot : knots) {
        Object* bone = knot.object.Get();
        if (!bone) continue;
        if (bone->LocalPosition() != knot.writtenPosition)
            knot.restPosition = bone->LocalPosition();
        if (bone->LocalRotation() != knot.writtenRotation)
            knot.restRotation = bone->LocalRotation();
        bone->SetLocalPosition(knot.restPosition).SetLocalRotation(knot.restRotation);
        knot.writtenPosition = bone->LocalPosition();
        knot.writtenRotation = bone->LocalRotation();
    }
}

// Both tests are needed: a knot is slow at the far end of a swing, and near its pose while rushing
// through it.
bool SpringBones::Settled() const {
    return std::ranges::all_of(knots, [](const Knot& knot) {
        return LengthSquared(knot.motion) < stillness * stillness &&
               LengthSquared(knot.position - knot.straight) < stillness * stillness;
    });
}

// The first bone must exist, which the caller checks beforehand. A live collider keeps the chain
// awake even when it touches nothing.
bool SpringBones::Disturbed() const {
    const Object& first = *knots.front().object;
    return first.Position() != restingPosition || first.Rotation() != restingRotation ||
           force != Vec3(0) ||
           std::ranges::any_of(colliders, [](const auto& collider) {
               return collider && collider->IsLive();
           });
}

void SpringBones::OnLateFrame() {
    if (resting && knots.front().object && !Disturbed()) return;
    resting = false;
    Straighten();
    const Handle<Object> first = knots.front().object;
    if (!first || (viewer && Distance(viewer->Position(), first->Position()) > maxDistance)) {
        // The chain stays straight while out of range, and is placed afresh on its return instead
        // of springing from old positions.
        owed = -1;
        return;
    }
    for (Knot& knot : knots) {
        if (knot.object) {
            knot.straight = knot.object->Position();
        } else {
            const Knot& parent = knots[knot.parent];
            knot.straight = parent.object ? parent.object->PointToWorld(tip) : parent.straight;
        }
        if (owed >= 0) continue;
        knot.position = knot.straight;
        knot.motion = {};
    }
    // The fraction is carried over: at 30 updates a second, frames of 1/60 s add a half each, so
    // every second one updates. The small extra keeps rounding from delaying an update that is
    // just due.
    owed = Clamp(std::max(owed, 0.0f) + Time::Delta() * updateRate + 1e-4f, 0, mostUpdatesInAFrame);
    for (; owed >= 1; owed -= 1) Update(60 / updateRate);
    if (Settled()) {
        Straighten();
        resting = true;
        restingPosition = first->Position();
        restingRotation = first->Rotation();
        return;
    }
    Bend();
}

// `motion` is a distance per update, so the factors depend on the step. At 30 updates a second
// `sixtieths` is 2: a damping of 0.1 keeps 0.9^2 = 0.81 of the motion, a stiffness of 0.1 pulls by
// 1 - 0.9^4 = 0.34, and the force counts four times.
void SpringBones::Update(float sixtieths) {
    const float keep = std::pow(1 - Clamp01(damping), sixtieths);
    const float pull = 1 - std::pow(1 - Clamp01(stiffness), sixtieths * sixtieths);
    knots.front().position = knots.front().straight;
    for (Knot& knot : std::span(knots).subspan(1)) {
        const Knot& parent = knots[knot.parent];
        const Vec3 bone = knot.straight - parent.straight;
        Vec3 next = knot.position + knot.motion * keep + force * (sixtieths * sixtieths);
        next = Mix(next, parent.position + bone, pull);
        for (const Handle<SpringBoneCollider>& collider : colliders) {
            if (collider && collider->IsLive()) next = collider->PushOut(next, radius);
        }
        // Comes after the colliders, so the bone's length and `maxBend` win over a push. The
        // motion is then taken from the corrected place, so speed lost to a limit does not return.
        const Quat bend = RotateTowards({}, FromToRotation(bone, next - parent.position), maxBend);
        next = parent.position + bend * bone;
        knot.motion = next - std::exchange(knot.position, next);
    }
}

// Between updates the chain rides along with its root, so it never comes apart.
void SpringBones::Bend() {
    for (const Knot& knot : std::span(knots).subspan(1)) {
        const Knot& parent = knots[knot.parent];
        if (!parent.object) continue;
        const Vec3 base = parent.object->Position(), bone = knot.position - parent.position;
        // One turn can aim a bone at a single child or tip. Where it forks, the children are moved
        // instead.
        if (parent.branches == 1) {
            const Vec3 end =
                knot.object ? knot.object->Position() : parent.object->PointToWorld(tip);
            parent.object->Rotate(FromToRotation(end - base, bone));
        } else if (knot.object) {
            knot.object->SetPosition(base + bone);
        }
    }
    // Without this record the next `Straighten` would take the bend for a pose set by other code.
    for (Knot& knot : knots) {
        if (!knot.object) continue;
        knot.writtenPosition = knot.object->LocalPosition();
        knot.writtenRotation = knot.object->LocalRotation();
    }
}

}  // namespace Engine
