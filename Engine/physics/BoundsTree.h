#pragma once

#include <memory>
#include <vector>

#include "Engine/math/Geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

struct ColliderState;

/// Finds the colliders near a place without looking at the rest. Private to the physics module.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    /// Enters or moves a collider; empty bounds take it out.
    void Put(Leaf& leaf, ColliderState& collider, const Bounds& bounds);
    /// These may find a few too many, and in no particular order.
    std::vector<ColliderState*> Near(const Bounds& bounds) const;
    std::vector<ColliderState*> Along(const Ray& ray, float length) const;

private:
    std::unique_ptr<btDbvt> tree;
};

}  // namespace Engine
