// Keeping the records in step with the scene. The step itself is in SimulationStep.cpp.
#include "Engine/physics/Simulation.h"

namespace Engine {
namespace {

/// Never freed by the program's exit, which may come to them before it comes to the scene.
auto& worlds = *new std::array<std::optional<Simulation>, 2>;

Pose PoseOf(const Object& object) {
    return {object.Position(), object.Rotation()};
}

// A quaternion and its negative are the same turn, so the smaller of difference and sum counts.
// For unit quaternions it is about half the angle between them: 2e-4 allows some 4e-4 radians.
bool IsNear(Quat a, Quat b, float tolerance) {
    return std::min(glm::length(a - b), glm::length(a + b)) <= tolerance;
}

bool IsNear(const Pose& a, const Pose& b) {
    return Distance(a.position, b.position) < 5e-4f && IsNear(a.rotation, b.rotation, 2e-4f);
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// The scale as it looks in the xy plane, where a turn about x or y flattens or mirrors.
Vec3 FlatScale(const Mat4& matrix, Quat heading) {
    // Each column of the matrix is measured along the matching axis of the heading. With a heading
    // of 0, an object turned 60 degrees about y gets an x scale of 0.5, and one turned 180 degrees
    // gets -1.
    return {Dot(Vec3(matrix[0]), heading * Axis::right), Dot(Vec3(matrix[1]), heading * Axis::up),
            0};
}

// Reads the layer from the object itself, not from the record, whose copy may be behind. The sort
// by serial makes the answer independent of how the tree is laid out.
void KeepLayers(std::vector<ColliderState*>& found, LayerMask mask) {
    std::erase_if(found, [mask](const ColliderState* state) {
        return !(mask & LayerBit(state->collider->Owner().Layer()));
    });
    std::ranges::sort(found, {}, &ColliderState::serial);
}

}  // namespace

Simulation& Simulation::Of(Dimensions dimensions) {
    auto& world = worlds[static_cast<int>(dimensions)];
    // Built in place, because the constructor hands `this` to the solver's filter: a world must
    // never be moved or copied.
    return world ? *world : world.emplace(dimensions);
}

// Does not clear the `live` pointers of components, so it must come after all of them have been
// removed. The next call of Of starts a world with default gravity and layers.
void Simulation::ResetAll() {
    for (auto& world : worlds) world.reset();
}

Simulation::Simulation(Dimensions dimensions) : dimensions(dimensions) {
    const auto filter = std::bind_front(&Simulation::MayMeet, this);
    solver = IsFlat() ? Solver::Make2D(filter) : Solver::Make3D(filter);
}

Pose Simulation::Frame(const Pose& pose) const {
    if (!IsFlat()) return pose;
    return {pose.position, glm::angleAxis(pose.Heading(), Axis::forward)};
}

// Bodies

void Simulation::Add(BodyBase& body) {
    // Other records, components and the tree point straight at records. That works because a map
    // leaves its elements in place when others come and go.
    BodyState& state = bodies[++lastSerial];
    state.body = &body;
    state.serial = lastSerial;
    state.depth = DepthOf(body.Owner());
    *body.live = &state;
    Settle(state);
    // Needs `live` to be set already, since Attach passes over bodies without it.
    AttachTree(body.Owner());
}

void Simulation::Remove(BodyState& state) {
    DropSolid(state);
    *state.body->live = nullptr;
    // With `live` cleared, Attach no longer finds this body and moves each collider to one further
    // up, or to none. It loops over a copy, as Attach takes entries out of the list.
    for (ColliderState* collider : std::vector(state.colliders)) Attach(*collider);
    // The key is copied, since the original dies with the record.
    bodies.erase(Serial{state.serial});
}

void Simulation::NoteNewParent(BodyState& state) {
    state.depth = DepthOf(state.body->Owner());
}

void Simulation::DropSolid(BodyState& state) {
    if (!state.solid) return;
    // Must come before the joints are untied below, because it finds the joined bodies through
    // them.
    WakeJoined(state);
    for (auto& [serial, joint] : joints) {
        if (joint.body != &state && joint.other != &state) continue;
        joint.link.reset();
        joint.body = joint.other = nullptr;
    }
    for (const ColliderState* collider : state.colliders) disturbed.push_back(collider->bounds);
    state.solid.reset();
}

void Simulation::Settle(BodyState& state) {
    // With all three poses equal there is nothing to blend, so the object does not glide to its
    // new place.
    state.pose = state.previous = state.shown = PoseOf(state.body->Owner());
    state.objectMoved = state.lagging = false;
    state.goal.reset();
}

// Only what was changed is taken over. Code that pins one coordinate in every frame would otherwise
// keep dragging the body back to its smoothed position.
void Simulation::TakeWrittenPose(BodyState& state) {
    if (!std::exchange(state.objectMoved, false)) return;
    const Pose written = PoseOf(state.body->Owner());
    const auto take = [&](auto part) {
        part(state.pose) = part(state.previous) = part(state.shown) = part(written);
        state.body->Wake();
    };
    for (int i = 0; i < 3; ++i) {
        const float value = written.position[i];
        // A coordinate that still matches what was last shown was not written by others. If the
        // true y is 5 but 4.95 is shown, code that sets only x leaves y at 5. The tolerance grows
        // with the value to absorb rounding: about 2e-4 at 100.
        if (std::abs(value - state.shown.position[i]) <= 2e-6f * (1 + std::abs(value))) continue;
        take([i](auto& pose) -> auto& { return pose.position[i]; });
    }
    if (!IsNear(written.rotation, state.shown.rotation, 2e-6f)) {
        take([](auto& pose) -> auto& { return pose.rotation; });
    }
}

void Simulation::Prepare(BodyState& state) {
    const BodyBase& body = *state.body;
    TakeWrittenPose(state);
    // This may drop the solid, when a shape or an offset has changed, so it must come before the
    // solid is looked at.
    for (ColliderState* collider : state.colliders) Refresh(*collider);

    const Solid::Traits traits{body.kinematic ? Solid::Kind::Kinematic : Solid::Kind::Dynamic,
                               std::max(body.mass, 1e-6f),
                               body.centreOfMass,
                               body.lockedMove,
                               body.lockedTurn,
                               body.canSleep,
                               body.continuous};
    // Changed traits are not applied to a solid in use; it is dropped here and made anew below.
    if (std::exchange(state.traits, traits) != traits) {
        if (state.solid) state.body->Wake();
        DropSolid(state);
    }
    if (!state.solid) {
        std::vector<Solid::Piece> pieces;
        for (ColliderState* piece : state.colliders) {
            const ColliderBase& collider = *piece->collider;
            // Triggers add no piece, so a body that has nothing else gets a solid without any.
            if (!piece->figure || collider.trigger) continue;
            pieces.push_back(
                {piece, piece->figure, piece->offset, collider.friction, collider.bounce});
        }
        state.solid = solver->MakeSolid(traits, std::move(pieces), state.pose);
    } else if (state.simulated != state.pose && !(body.kinematic && body.sweeps)) {
        // The pose was set from outside since the solid was last placed. A kinematic body that
        // sweeps is left out and does not jump here.
        state.solid->Place(state.pose);
    } else {
        return;
    }
    state.simulated = state.pose;
    WakeJoined(state);
}

void Simulation::Show(float t) {
    std::vector<BodyState*> order;
    order.reserve(bodies.size());
    for (auto& [serial, state] : bodies) {
        // All foreign writes are taken in before the first object is moved, as moving a parent
        // would look like a write to its children.
        TakeWrittenPose(state);
        order.push_back(&state);
    }
    // Parents first, since writing one carries its children along.
    std::ranges::stable_sort(order, {}, &BodyState::depth);
    for (BodyState* state : order) {
        // The flag was cleared above, so if it is set again, a parent moved in this loop has
        // carried the object along. A body that is not kinematic is put back to its own pose.
        const bool carried = state->objectMoved && !state->body->kinematic;
        // A body at rest is skipped once it shows its true pose. If it stopped at x 1 while 0.5
        // was shown, `lagging` gets it written once more.
        if (state->previous == state->pose && !state->lagging && !carried) continue;
        const Pose pose = Blend(state->previous, state->pose, t);
        // Read back from the object, so that rounding in its setters is not later taken for a
        // foreign write.
        state->shown =
            PoseOf(state->body->Owner().SetPosition(pose.position).SetRotation(pose.rotation));
        state->objectMoved = false;
        state->lagging = pose != state->pose;
    }
}

// Colliders

void Simulation::Add(ColliderBase& collider) {
    ColliderState& state = colliders[++lastSerial];
    state.collider = &collider;
    state.serial = lastSerial;
    state.layer = collider.Owner().Layer();
    *collider.live = &state;
    // Attach returns early for a collider without a body, so it is marked here to get its first
    // figure and bounds.
    MarkStale(state);
    Attach(state);
}

void Simulation::Remove(ColliderState& state) {
    Detach(state);
    // The tree refers to the record, so the leaf is emptied before the record goes. A serial left
    // in `stale` does no harm, as Refresh looks it up.
    tree.Put(state.leaf, state, {});
    *state.collider->live = nullptr;
    colliders.erase(Serial{state.serial});
}

void Simulation::MarkStale(ColliderState& state) {
    if (!std::exchange(state.stale, true)) stale.push_back(state.serial);
}

void Simulation::Attach(ColliderState& state) {
    BodyState* body = nullptr;
    // Climbs from the collider's own object and stops at the first one with an enabled body of
    // this world.
    for (Handle<Object> at = state.collider->Owner(); at && !body; at = at->Parent()) {
        for (const auto& candidate : at->GetAll<BodyBase>()) {
            if (candidate->dimensions == dimensions && *candidate->live) body = *candidate->live;
        }
    }
    if (body == state.body) return;
    Detach(state);
    state.body = body;
    if (body) body->colliders.push_back(&state);
    // The new body's solid goes too, since its pieces are fixed when it is made.
    DropSolid(state);
    MarkStale(state);
}

void Simulation::AttachTree(Object& root) {
    for (const auto& collider : root.GetAllInChildren<ColliderBase>()) {
        if (collider->dimensions == dimensions && *collider->live) Attach(**collider->live);
    }
}

void Simulation::Detach(ColliderState& state) {
    // Must come first: `state.body` decides whether the body's solid or the collider's own is
    // dropped.
    DropSolid(state);
    if (state.body) std::erase(std::exchange(state.body, nullptr)->colliders, &state);
}

void Simulation::DropSolid(ColliderState& state) {
    if (state.body) return DropSolid(*state.body);
    if (state.solid) disturbed.push_back(state.bounds);
    state.solid.reset();
    staticsChanged = true;
}

void Simulation::Refresh() {
    // Nothing called from this loop may mark a collider stale, as that would grow the list being
    // walked. A serial listed twice is worked in once, because the flag is cleared the first time.
    for (const Serial serial : stale) {
        if (const auto found = colliders.find(serial); found != colliders.end()) {
            Refresh(found->second);
        }
    }
    stale.clear();
}

void Simulation::Refresh(ColliderState& state) {
    if (!std::exchange(state.stale, false)) return;
    const ColliderBase& collider = *state.collider;
    const Object& object = collider.Owner();
    const Pose pose = Frame({object.PointToWorld(collider.shape.centre), object.Rotation()});
    const Vec3 scale = IsFlat() ? FlatScale(object.Matrix(), pose.rotation) : object.WorldScale();
    const bool sound = IsFinite(pose.position) && IsFinite(scale);
    const bool moved = state.figure && pose != state.pose;

    // While the pose or scale is not finite there is no figure, and `reshaped` stays set so that
    // the next refresh tries again. The scale tolerance is relative: about 1.7e-4 for a scale of
    // (1, 1, 1).
    if (std::exchange(state.reshaped, !sound) || !sound ||
        Distance(scale, state.scale) > 1e-4f * Length(scale)) {
        DropSolid(state);
        state.scale = scale;
        state.figure = sound ? solver->MakeFigure(collider.shape, scale) : nullptr;
    }
    if (state.body) {
        // Taken from the body's object and not from its true pose: the collider's object is
        // smoothed along with it, so the smoothing cancels out.
        const Pose offset = Frame(PoseOf(state.body->body->Owner())).ToLocal(pose);
        // Compared with the offset that the solid was built with, so small drifts add up until
        // they count.
        if (!state.body->solid || !IsNear(offset, state.offset)) {
            DropSolid(state);
            state.offset = offset;
        }
    } else if (moved && state.solid) {
        state.solid->Place(pose);
    }

    const Bounds left = state.bounds;
    state.pose = pose;
    state.bounds = state.figure ? state.figure->BoundsAt(pose) : Bounds{};
    state.hasMoved |= moved;
    tree.Put(state.leaf, state, state.bounds);
    if (moved && (state.body ? state.body->roused : state.solid != nullptr)) {
        // Both the place left and the place reached are noted.
        disturbed.insert(disturbed.end(), {left, state.bounds});
    }
}

// Joints

void Simulation::Add(Joint& joint) {
    JointState& state = joints[++lastSerial];
    state.joint = &joint;
    state.serial = lastSerial;
    *joint.live = &state;
}

void Simulation::Remove(JointState& state) {
    // Bodies that the joint held up must not sleep on without it. A joint not yet tied has no body
    // to wake.
    if (state.body) WakeJoined(*state.body);
    *state.joint->live = nullptr;
    joints.erase(Serial{state.serial});
}

// Settings

void Simulation::SetGravity(Vec3 value) {
    // A value that is not finite is ignored, and setting the same one again wakes nothing.
    if (IsFinite(value) && std::exchange(gravity, value) != value) WakeAll();
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
    if (collide == LayersCollide(a, b)) return;
    apart[a & 31] ^= LayerBit(b);
    // Both rows are flipped to keep the table symmetric. For a layer with itself, a second flip
    // would undo the first.
    if (LayerBit(a) != LayerBit(b)) apart[b & 31] ^= LayerBit(a);
    WakeAll();
}

void Simulation::ResetLayers() {
    apart = usuallyApart;
    WakeAll();
}

void Simulation::SetIgnored(ColliderBase& a, ColliderBase& b, bool ignore) {
    // Stored both ways round, so that MayMeet need compare only one order.
    const std::pair<Handle<ColliderBase>, Handle<ColliderBase>> forth(a, b), back(b, a);
    // Drops the pair itself, which prevents duplicates and is all that un-ignoring takes, and also
    // pairs with a collider that is gone.
    std::erase_if(ignored, [&](const auto& pair) {
        return !pair.first || !pair.second || pair == forth || pair == back;
    });
    if (ignore) ignored.insert(ignored.end(), {forth, back});
    WakeAll();
}

bool Simulation::MayMeet(const ColliderState& a, const ColliderState& b) const {
    return LayersCollide(a.collider->Owner().Layer(), b.collider->Owner().Layer()) &&
           std::ranges::none_of(ignored, [&](const auto& pair) {
               return pair.first.Get() == a.collider && pair.second.Get() == b.collider;
           });
}

void Simulation::WakeAll() {
    for (auto& [serial, state] : bodies) state.body->Wake();
}

void Simulation::WakeJoined(const BodyState& state) {
    for (auto& [serial, joint] : joints) {
        if (joint.body != &state && joint.other != &state) continue;
        // Relies on a joint never having `other` without `body`; DropSolid clears the two
        // together.
        joint.body->body->Wake();
        if (joint.other) joint.other->body->Wake();
    }
}

PhysicsCounts Simulation::Counts() const {
    return {int(bodies.size()), int(colliders.size()), int(joints.size())};
}

// Queries

std::vector<ColliderState*> Simulation::Along(const Ray& ray, float length, LayerMask mask) {
    Refresh();
    std::vector<ColliderState*> found = tree.Along(ray, length);
    KeepLayers(found, mask);
    return found;
}

std::vector<ColliderState*> Simulation::Near(Bounds bounds, LayerMask mask) {
    Refresh();
    if (IsFlat()) {
        bounds.min.z = -infinity;
        bounds.max.z = infinity;
    }
    std::vector<ColliderState*> found = tree.Near(bounds);
    KeepLayers(found, mask);
    return found;
}

std::vector<ColliderState*> Simulation::Overlapping(const ColliderBase::Shape& shape, Quat rotation,
                                                    LayerMask mask) {
    const std::shared_ptr<Figure> probe = solver->MakeFigure(shape, Vec3(1));
    // A shape that yields no figure, or a centre that is not finite, overlaps nothing.
    if (!probe || !IsFinite(shape.centre)) return {};
    const Pose pose{shape.centre, rotation};
    std::vector<ColliderState*> found = Near(probe->BoundsAt(pose), mask);
    // Near compares bounds only, so the corner of a ball's box may still be found; the figures
    // decide.
    std::erase_if(found, [&](const ColliderState* state) {
        return !state->figure->Overlaps(state->pose, *probe, pose);
    });
    return found;
}

}  // namespace Engine
