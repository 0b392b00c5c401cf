#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine {

class Entity;

/// A place in the entity table and the generation that held it. Generation 0 is nobody's.
struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// Thrown by `->` and `*` on an empty handle. The engine catches it around every callback, logs an
/// error and carries on with the next.
struct EmptyHandleError : std::logic_error {
    EmptyHandleError() : std::logic_error("use of an empty handle") {}
};

/// Turns ids into entities. Private to the scene layer; it is here so that handles can inline it.
class EntityTable {
public:
    static Entity* Find(EntityId id) {
        return id.index < size && slots[id.index].generation == id.generation
                   ? slots[id.index].entity
                   : nullptr;
    }
    /// While a subtree is being copied, the id of an entity's copy; otherwise the id itself.
    static EntityId Redirect(EntityId id) { return copying ? CopyOf(id) : id; }
    [[noreturn]] static void ThrowEmpty();

private:
    friend class Entity;
    friend class Object;

    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 1;
        EntityId copy;
    };

    static EntityId Reserve();
    static void Release(EntityId id);
    static EntityId CopyOf(EntityId id);

    static inline Slot* slots = nullptr;
    static inline uint32_t size = 0;
    static inline bool copying = false;
};

/// Whatever a handle can refer to: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return id; }

protected:
    Entity();
    /// Takes the id that `Object::Clone` has set aside for the copy of `original`.
    Entity(const Entity& original);

private:
    EntityId id;
};

/// A reference to an object or component that reads as none once its target is gone.
///
/// Handles copied as part of `Object::Clone` follow their target to its copy, wherever they are
/// kept: in a field, a vector, an event or a lambda's captures.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : id(target.Id()) {}
    Handle(T* target) : id(target ? target->Id() : EntityId{}) {}
    Handle(const Handle& other) noexcept : id(EntityTable::Redirect(other.id)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : id(EntityTable::Redirect(other.Id())) {}

    Handle& operator=(const Handle& other) noexcept {
        id = EntityTable::Redirect(other.id);
        return *this;
    }

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(EntityTable::Find(id)); }
    explicit operator bool() const { return EntityTable::Find(id) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) EntityTable::ThrowEmpty();
        return *target;
    }

    /// The same target as a more specific type, or none.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(EntityTable::Find(id));
    }

    EntityId Id() const { return id; }
    /// All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) {
        return EntityTable::Find(a.id) == EntityTable::Find(b.id);
    }

private:
    EntityId id;
};

/// A field that starts afresh in a copy of its component: for caches, back-end objects and other
/// run-time state that two components must not share. `T` need not be copyable.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

}  // namespace Engine
