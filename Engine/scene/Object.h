#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/math/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// A set of the 32 layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << (layer & 31);
}

/// Layers with an agreed use. From `firstFree` up they are each scene's own.
namespace Layers {
inline constexpr int normal = 0;
inline constexpr int ui = 5;
/// Colliders that exist only to be touched.
inline constexpr int touch = 6;
/// Brushes, seen only by a paint surface's camera.
inline constexpr int brush = 7;
inline constexpr int firstFree = 8;
}  // namespace Layers

/// Whether a search looks at inactive objects too.
enum class Search { Active, All };

/// A node of the scene: a name, a pose, children and components.
///
/// References returned while building stay good until the object is destroyed; whatever is kept
/// beyond the frame is kept as a `Handle`. Setters return the object, so that they chain.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    /// Makes an empty, active object at the root of the scene.
    static Object& Create(std::string name);
    /// Makes an empty child, on this object's layer.
    Object& AddChild(std::string childName, Vec3 position = {});

    /// Copies this subtree under `newParent`, or to the root, with the same local pose. Handles and
    /// bindings that point inside the subtree point inside the copy; the others are kept.
    Object& Clone(Handle<Object> newParent = {}) const;
    /// The same, placed in the world before any of its callbacks run.
    Object& Clone(Vec3 position, Quat rotation, Handle<Object> newParent = {}) const;

    /// Deactivates the subtree now and frees it at the end of the frame. Safe to ask twice.
    void Destroy();
    /// True once this object or an ancestor has been asked to go.
    bool IsBeingDestroyed() const;

    /// Runs the callbacks of the whole subtree before it returns.
    Object& SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and under active ancestors.
    bool IsActive() const { return active; }

    int Layer() const { return layer; }
    Object& SetLayer(int value);
    Object& SetLayerOfTree(int value);

    // Components

    /// Adds a component. On an active object its callbacks run at once; see `Build`.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return added;
    }

    /// This object's first component of the type, or none.
    template <class T>
    Handle<T> Get() const {
        return static_cast<T*>(First(&Is<T>, Reach::Self, Search::All));
    }
    template <class T>
    T& GetOrAdd() {
        const Handle<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The first on this object or, depth first, below it.
    template <class T>
    Handle<T> GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(First(&Is<T>, Reach::Down, search));
    }
    /// The first on this object or above it.
    template <class T>
    Handle<T> GetInParents() const {
        return static_cast<T*>(First(&Is<T>, Reach::Up, Search::All));
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        return Collect<T>(Reach::Self, Search::All);
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::Active) const {
        return Collect<T>(Reach::Down, search);
    }

    // Tree

    Handle<Object> Parent() const { return parent; }
    Object& Root();
    /// Refused with a warning if it would make a cycle. None moves the object to the root.
    Object& SetParent(Handle<Object> newParent, bool keepWorldPose = true);
    /// True for the object itself, too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None when `index` is out of range.
    Handle<Object> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Handle<Object>> Children() const;
    /// The first descendant with that name, active or not.
    Handle<Object> Find(std::string_view descendantName) const;
    int SiblingIndex() const;
    /// Clamped, so that a large number means last.
    Object& SetSiblingIndex(int index);

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Engine::Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// The scale along the object's own axes; approximate under a skewing parent.
    Vec3 WorldScale() const;
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetWorldEuler(Vec3 degrees) { return SetRotation(Engine::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }

    /// Moves by a world offset.
    Object& Move(Vec3 offset) { return SetPosition(Position() + offset); }
    /// Turns about the world's axes, through the object's own position.
    Object& Rotate(Quat turn) { return SetRotation(turn * Rotation()); }
    /// Turns about the object's own axes.
    Object& RotateLocal(Quat turn) { return SetLocalRotation(localRotation * turn); }
    Object& RotateAround(Vec3 point, Vec3 axis, float degrees);
    Object& LookAt(Vec3 target, Vec3 up = Axis::up);

    /// From this object's space to the world's.
    const Mat4& Matrix() const {
        if (poseStale) UpdatePose();
        return matrix;
    }
    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(Matrix(), point); }
    /// An axis with scale 0 gives 0.
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

private:
    friend class World;

    using Test = bool (*)(const Component*);
    using Copier = std::unique_ptr<Component> (*)(const Component&);
    enum class Reach { Self, Down, Up };

    Object(std::string name, Object* parent);
    Object(const Object& original, Object* parent);

    template <class T>
    static bool Is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    template <class T>
    std::vector<Handle<T>> Collect(Reach reach, Search search) const {
        std::vector<Component*> found;
        Gather(&Is<T>, reach, search, found);
        std::vector<Handle<T>> handles;
        for (Component* component : found) handles.emplace_back(static_cast<T*>(component));
        return handles;
    }
    Component* First(Test test, Reach reach, Search search) const;
    void Gather(Test test, Reach reach, Search search, std::vector<Component*>& found) const;

    void Attach(std::unique_ptr<Component> component, Copier copier);
    Object& CloneAsleep(Object* newParent) const;
    void ForEachEntity(const std::function<void(const Entity&)>& visit) const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    void RefreshActive();
    void InheritActive(std::vector<Component*>& affected);
    void InvalidatePose();
    void UpdatePose() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 matrix;
    mutable Quat worldRotation;
    mutable bool poseStale = true;

    int layer = Layers::normal;
    bool activeSelf = true;
    bool active = false;
    bool destroyed = false;
    bool keptAcrossScenes = false;
};

}  // namespace Engine
