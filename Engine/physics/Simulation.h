#pragma once

#include <array>
#include <map>

#include "Engine/physics/BoundsTree.h"
#include "Engine/physics/ContactBook.h"
#include "Engine/physics/Physics.h"
#include "Engine/physics/Solver.h"

namespace Engine {

/// Numbers the records in the order in which they came to life, which is the order of all work.
using Serial = uint64_t;

struct BodyState {
    BodyBase* body = nullptr;
    Serial serial = 0;
    std::vector<ColliderState*> colliders;
    Solid::Traits traits;
    std::unique_ptr<Solid> solid;

    /// The true pose, the one a step earlier, and where the solid is.
    Pose pose;
    Pose previous;
    Pose simulated;
    /// Where a kinematic body has been told to travel.
    std::optional<Pose> goal;
    /// The object's pose when last seen, to tell what others have written to it.
    Pose shown;
    bool objectMoved = false;
    /// The object shows something other than the true pose.
    bool lagging = false;
    /// Must not fall asleep in the coming step.
    bool roused = true;
    int depth = 0;
};

struct ColliderState {
    ColliderBase* collider = nullptr;
    Serial serial = 0;
    BodyState* body = nullptr;
    /// Only for a collider without a body.
    std::unique_ptr<Solid> solid;

    std::shared_ptr<Figure> figure;
    Pose pose;
    /// The pose in the body's space.
    Pose offset;
    Vec3 scale;
    Bounds bounds;
    BoundsTree::Leaf leaf = nullptr;
    /// The object's layer as the solver last knew it.
    int layer = 0;

    bool stale = false;
    bool reshaped = true;
    bool hasMoved = false;
};

struct JointState {
    Joint* joint = nullptr;
    Serial serial = 0;
    BodyState* body = nullptr;
    BodyState* other = nullptr;
    Link::Traits traits;
    std::unique_ptr<Link> link;
};

/// One physical world: keeps the scene's bodies, colliders and joints in step with a solver.
/// Private to the physics module.
///
/// Changes are only noted as they happen, and are worked in when a query or a step needs them.
class Simulation {
public:
    static Simulation& Of(Dimensions dimensions);
    static void ResetAll();

    explicit Simulation(Dimensions dimensions);

    void Add(BodyBase& body);
    void Remove(BodyState& state);
    void Add(ColliderBase& collider);
    void Remove(ColliderState& state);
    void Add(Joint& joint);
    void Remove(JointState& state);

    void MarkStale(ColliderState& state);
    /// Finds the collider's body again.
    void Attach(ColliderState& state);
    void NoteNewParent(BodyState& state);
    /// Brings every collider's figure, pose and bounds up to date.
    void Refresh();
    /// Brings the body's true pose and its solid up to date.
    void Prepare(BodyState& state);
    /// Makes the pose that the object shows the true one.
    void Settle(BodyState& state);

    /// Puts the objects a fraction `t` of the way from the previous step to the last.
    void Show(float t);
    void Step(float seconds);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    bool LayersCollide(int a, int b) const { return !(apart[a & 31] & LayerBit(b)); }
    void SetLayersCollide(int a, int b, bool collide);
    void ResetLayers();
    void SetIgnored(ColliderBase& a, ColliderBase& b, bool ignore);
    PhysicsCounts Counts() const;

    /// The colliders of `mask` that a ray may meet.
    std::vector<ColliderState*> Along(const Ray& ray, float length, LayerMask mask);
    /// The colliders of `mask` whose bounds are near, oldest first. In 2D any z is near.
    std::vector<ColliderState*> Near(Bounds bounds, LayerMask mask);
    std::vector<ColliderState*> Overlapping(const ColliderBase::Shape& shape, Quat rotation,
                                            LayerMask mask);

private:
    bool IsFlat() const { return dimensions == Dimensions::Two; }
    /// The part of a pose that counts in this world.
    Pose Frame(const Pose& pose) const;
    bool MayMeet(const ColliderState& a, const ColliderState& b) const;

    void Refresh(ColliderState& state);
    void Detach(ColliderState& state);
    void DropSolid(ColliderState& state);
    void DropSolid(BodyState& state);
    void AttachTree(Object& root);
    void TakeWrittenPose(BodyState& state);
    void WakeAll();
    void WakeDisturbed();
    void WakeJoined(const BodyState& state);

    void NoteNewLayers();
    void PlaceStatics();
    void Tie(JointState& state);
    Link::Traits Describe(JointState& state);
    void ApplyHingeSpring(const JointState& state, float seconds);
    void Guide(BodyState& state, float seconds);
    void Drive(BodyState& state, float seconds);
    void Read(BodyState& state);
    void NoteOverlaps();

    Dimensions dimensions;
    std::unique_ptr<Solver> solver;
    BoundsTree tree;
    ContactBook contacts;

    Serial lastSerial = 0;
    std::map<Serial, ColliderState> colliders;
    std::map<Serial, BodyState> bodies;
    std::map<Serial, JointState> joints;
    std::vector<Serial> stale;
    /// Where something has come, gone or jumped since the last step.
    std::vector<Bounds> disturbed;
    bool staticsChanged = false;

    Vec3 gravity = Physics::defaultGravity;
    static constexpr std::array<LayerMask, 32> usuallyApart = [] {
        std::array<LayerMask, 32> masks{};
        masks.fill(LayerBit(Layers::touch));
        masks[Layers::touch] = allLayers;
        return masks;
    }();
    /// For each layer, those that it passes through.
    std::array<LayerMask, 32> apart = usuallyApart;
    std::vector<std::pair<Handle<ColliderBase>, Handle<ColliderBase>>> ignored;
};

}  // namespace Engine
