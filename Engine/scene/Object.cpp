/*
 * Keeps the scene tree: an object is owned by its parent's child list or by the world's root list,
 * and `Siblings` picks which. Activity flows down: changes to the flags or the parent go through
 * `RefreshActive`, which settles the subtree's flags before it runs callbacks. Poses are lazy:
 * setters change local values and mark the subtree stale, and the next read recomputes what it
 * needs, ancestors first. Cloning reserves ids, copies with handle redirection switched on, and
 * wakes the copy once it is in the tree.
 */
#include "Engine/scene/Object.h"

#include "Engine/platform/Log.h"
#include "Engine/scene/World.h"

namespace Engine {
namespace {

// Works per axis, and an axis whose divisor is nearly 0 takes the fallback: (6, 4, 1) by (2, 0, 1)
// with fallback (5, 5, 5) gives (3, 5, 1).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(divisor[i]) > 1e-9f) fallback[i] = value[i] / divisor[i];
    }
    return fallback;
}

}  // namespace

Object::Object(std::string name, Object* parent)
    : name(std::move(name)),
      parent(parent),
      layer(parent ? parent->layer : Layers::normal),
      active(!parent || parent->active) {}

// `active` is not copied and stays false, so the `RefreshActive` that ends a clone sees a change
// and wakes the components. Parts already marked destroyed are copied too, because ids were
// reserved for them, and their copies are then destroyed in turn.
Object::Object(const Object& original, Object* parent)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      parent(parent),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      layer(original.layer),
      activeSelf(original.activeSelf) {
    for (const auto& component : original.components) {
        components.push_back(component->copy(*component));
        components.back()->owner = this;
        if (component->state->destroyed) components.back()->Destroy();
    }
    for (const auto& child : original.children) {
        children.emplace_back(new Object(*child, this));
        if (child->destroyed) children.back()->Destroy();
    }
}

Object& Object::Create(std::string name) {
    return *World::Roots().emplace_back(new Object(std::move(name), nullptr));
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = *children.emplace_back(new Object(std::move(childName), this));
    // Written directly, without `InvalidatePose`: a new object starts stale and has no components
    // or children to tell.
    child.localPosition = position;
    return child;
}

Object& Object::Clone(Handle<Object> newParent) const {
    Object& copy = CloneAsleep(newParent.Get());
    copy.RefreshActive();
    return copy;
}

Object& Object::Clone(Vec3 position, Quat rotation, Handle<Object> newParent) const {
    Object& copy = CloneAsleep(newParent.Get()).SetPosition(position).SetRotation(rotation);
    copy.RefreshActive();
    return copy;
}

// Every copy gets its id before any is made, so that a handle can follow its target to a copy that
// does not exist yet.
Object& Object::CloneAsleep(Object* newParent) const {
    ForEachEntity([](const Entity& entity) {
        // Reserve first and index `slots` afterwards, since reserving can move the table.
        const EntityId copy = EntityTable::Reserve();
        EntityTable::slots[entity.Id().index].copy = copy;
    });
    EntityTable::copying = true;
    std::unique_ptr<Object> copy(new Object(*this, newParent));
    EntityTable::copying = false;
    // A mapping left behind would send handles to these originals into this copy during some later
    // clone.
    ForEachEntity([](const Entity& entity) { EntityTable::slots[entity.Id().index].copy = {}; });
    // The copy joins the tree only when it is complete, so cloning an object under itself does not
    // copy the copy.
    auto& siblings = copy->Siblings();
    return *siblings.emplace_back(std::move(copy));
}

void Object::ForEachEntity(const std::function<void(const Entity&)>& visit) const {
    visit(*this);
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachEntity(visit);
}

void Object::Destroy() {
    // The flag is set before `RefreshActive`, which reads it and so turns the whole subtree
    // inactive. Descendants are not flagged themselves; `IsBeingDestroyed` finds out by walking
    // up.
    if (std::exchange(destroyed, true)) return;
    World::DestroyLater(*this);
    RefreshActive();
}

bool Object::IsBeingDestroyed() const {
    return destroyed || (parent && parent->IsBeingDestroyed());
}

Object& Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
    return *this;
}

// The flags of the whole subtree change first and the callbacks follow. Each component compares its
// own state with the flags as they are by then, so a callback may switch anything on or off.
void Object::RefreshActive() {
    std::vector<Component*> affected;
    InheritActive(affected);
    if (!active) {
        for (Component* component : affected) component->StopRoutines();
    }
    // Two separate passes, so that an `OnEnable` can rely on the other components of the affected
    // subtree having had their `OnCreate`.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->Reconcile();
}

void Object::InheritActive(std::vector<Component*>& affected) {
    const bool inherited = activeSelf && !destroyed && (!parent || parent->active);
    // If this flag keeps its value, nothing below can change either, because children depend only
    // on it and on their own flags. Parents are listed before their children, so callbacks run in
    // that order.
    if (std::exchange(active, inherited) == inherited) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->InheritActive(affected);
}

Object& Object::SetLayer(int value) {
    layer = Clamp(value, 0, 31);
    return *this;
}

Object& Object::SetLayerOfTree(int value) {
    for (const auto& child : children) child->SetLayerOfTree(value);
    return SetLayer(value);
}

void Object::Attach(std::unique_ptr<Component> component, Copier copier) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be set before any callback can use `Owner()`. The copier remembers the
    // concrete type, which lets a clone copy the component through its base class.
    added.owner = this;
    added.copy = copier;
    if (!active && World::IsBuilding()) World::Call(added, &Component::OnReset);
    added.Reconcile();
}

// Tests the object's own components before going further. `Search::Active` skips a child by its
// own switch, together with everything below it, but does not test the object where the search
// begins: a search started on an inactive object still finds that object's components.
Component* Object::First(Test test, Reach reach, Search search) const {
    for (const auto& component : components) {
        if (!component->state->destroyed && test(component.get())) return component.get();
    }
    if (reach == Reach::Up) return parent ? parent->First(test, reach, search) : nullptr;
    if (reach == Reach::Self) return nullptr;
    for (const auto& child : children) {
        if (child->destroyed || (search == Search::Active && !child->activeSelf)) continue;
        if (Component* found = child->First(test, reach, search)) return found;
    }
    return nullptr;
}

void Object::Gather(Test test, Reach reach, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (!component->state->destroyed && test(component.get())) found.push_back(component.get());
    }
    if (reach == Reach::Self) return;
    for (const auto& child : children) {
        if (child->destroyed || (search == Search::Active && !child->activeSelf)) continue;
        child->Gather(test, reach, search, found);
    }
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : World::Roots();
}

Object& Object::SetParent(Handle<Object> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return *this;
    if (newParent && newParent->IsWithin(*this)) {
        Log::Warning("\"{}\" cannot become a child of its own subtree", name);
        return *this;
    }
    // The world pose has to be read before the parent changes, as it is computed through the old
    // one.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    const auto entry = Siblings().begin() + SiblingIndex();
    // Taking ownership out of the entry first keeps the object alive when the entry is erased.
    // `Siblings` follows `parent`, so it means the old list up to the assignment and the new list
    // after it.
    std::unique_ptr<Object> self = std::move(*entry);
    Siblings().erase(entry);
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    InvalidatePose();

    if (keepWorldPose) {
        const Vec3 ownScale = localScale;
        // With a local scale of 1, `WorldScale` shows what the new ancestors contribute. If the
        // old world scale was 6 and they contribute 2, the local scale becomes 3. An axis on which
        // they contribute 0 cannot be solved and keeps its own local scale.
        SetPosition(position).SetRotation(rotation).SetLocalScale(1);
        SetLocalScale(DivideOr(scale, WorldScale(), ownScale));
    }
    // The new parent may differ in activity, so callbacks for that run before
    // `OnHierarchyChanged`, which also reaches inactive components.
    RefreshActive();
    for (const auto& component : GetAllInChildren<Component>(Search::All)) {
        World::Call(*component, &Component::OnHierarchyChanged);
    }
    return *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Handle<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(*child);
    return handles;
}

Handle<Object> Object::Find(std::string_view descendantName) const {
    // A child's whole subtree is searched before its next sibling, and this object's own name is
    // not tested.
    for (const auto& child : children) {
        if (child->destroyed) continue;
        if (child->name == descendantName) return *child;
        if (const Handle<Object> found = child->Find(descendantName)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(entry - siblings.begin());
}

Object& Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating only the span between the two places keeps the others in order. In A B C D, moving
    // A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    return *this;
}

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) InvalidatePose();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return *this;
    // Normalised so that many small turns do not build up an error in length.
    localRotation = glm::normalize(rotation);
    InvalidatePose();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePose();
    return *this;
}

Quat Object::Rotation() const {
    if (poseStale) UpdatePose();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    if (!parent) return localScale;
    // `Matrix()` must come first, since it also refreshes `worldRotation`. Projecting each column
    // on its rotated axis keeps the sign of the scale, which a length would lose: a parent scale
    // of 2 and a local scale of -3 give -6.
    const Mat4& m = Matrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    return {Dot(Vec3(m[0]), axes[0]), Dot(Vec3(m[1]), axes[1]), Dot(Vec3(m[2]), axes[2])};
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    return SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Object& Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // The same turn moves the object around the point and turns it in place: 180 degrees about the
    // vertical axis through (2, 0, 0) takes (3, 0, 0) to (1, 0, 0).
    return SetPosition(point + turn * (Position() - point)).Rotate(turn);
}

Object& Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::PointToLocal(Vec3 point) const {
    // Recursion brings the point into the parent's space first; then position, rotation and scale
    // are undone in that order. With position 1 and scale 2 on an axis and no rotation, 5 becomes
    // 2. Only local values are read, so the cached pose is neither needed nor refreshed.
    if (parent) point = parent->PointToLocal(point);
    return DivideOr(Inverse(localRotation) * (point - localPosition), localScale, Vec3(0));
}

// A stale object has only stale descendants, so the walk can stop there.
void Object::InvalidatePose() {
    if (std::exchange(poseStale, true)) return;
    for (const auto& component : components) {
        if (component->IsLive()) component->OnPoseChanged();
    }
    for (const auto& child : children) child->InvalidatePose();
}

void Object::UpdatePose() const {
    matrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // `parent->Matrix()` refreshes the ancestors, which makes it right to read
        // `parent->worldRotation` directly on the next line. It also means that no fresh object
        // sits under a stale one, the rule that lets `InvalidatePose` stop early; otherwise a
        // descendant could keep an outdated pose.
        matrix = parent->Matrix() * matrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    poseStale = false;
}

}  // namespace Engine
