#pragma once

#include "Engine/physics/Collider2D.h"

namespace Engine {

/// Two solid colliders that touch, as one of them sees it.
template <class ColliderType, class Vector>
struct BasicContact {
    Handle<ColliderType> own;
    Handle<ColliderType> other;
    Vector point;
    /// Points from the other collider towards this one.
    Vector normal;
    /// The other's velocity less this one's, from before they pushed each other.
    Vector relativeVelocity;

    float Speed() const { return Length(relativeVelocity); }
    /// The object of the other collider's body, or its own when it has none.
    Object& OtherObject() const { return other->BodyObject(); }
};

using Contact = BasicContact<Collider, Vec3>;
using Contact2D = BasicContact<Collider2D, Vec2>;

/// The base of components that want to hear of contacts: those of the colliders on their object,
/// and those of all the colliders of a body on it.
///
/// The calls come after each physics step, so they may change anything. A pair begins once, lasts
/// at each later step (solid pairs only while one is awake) and ends once; it ends in silence when
/// one of the two is switched off or destroyed. A disabled listener hears nothing.
///
/// A trigger notices every collider and trigger, provided that one of the two has a body or has
/// moved; both sides are told.
class ContactListener : public Component {
private:
    friend class ContactBook;

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

    virtual void OnContactBegin2D(const Contact2D&) {}
    virtual void OnContactStay2D(const Contact2D&) {}
    virtual void OnContactEnd2D(const Contact2D&) {}
    virtual void OnOverlapBegin2D(Collider2D& /*other*/) {}
    virtual void OnOverlapStay2D(Collider2D& /*other*/) {}
    virtual void OnOverlapEnd2D(Collider2D& /*other*/) {}
};

}  // namespace Engine
