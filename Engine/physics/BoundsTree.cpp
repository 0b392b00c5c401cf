/*
 * Keeps the bounds of colliders in a Bullet tree whose leaves point back to their records. The
 * caller holds each leaf and hands it to `Put`, which sets or clears it. Queries test the widened
 * bounds of the leaves, so they can return near misses.
 */
#include "Engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "Engine/physics/BulletMath.h"

namespace Engine {
namespace {

/// Room around each leaf, so that small moves leave the tree alone.
constexpr float slack = 0.05f;

struct Collector : btDbvt::ICollide {
    std::vector<ColliderState*> found;

    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<ColliderState*>(leaf->data));
    }
};

btDbvtVolume VolumeOf(const Bounds& bounds, float margin = 0) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - margin), ToBullet(bounds.max + margin));
}

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Put(Leaf& leaf, ColliderState& collider, const Bounds& bounds) {
    // Bounds of 0..1 are stored as -0.05..1.05, so a move by 0.03 ends here.
    if (leaf && !bounds.IsEmpty() && leaf->volume.Contain(VolumeOf(bounds))) return;
    // Clears the caller's leaf too, which must not outlive its node when the bounds are empty.
    if (leaf) tree->remove(std::exchange(leaf, nullptr));
    if (bounds.IsEmpty()) return;
    leaf = tree->insert(VolumeOf(bounds, slack), &collider);
    tree->optimizeIncremental(1);
}

std::vector<ColliderState*> BoundsTree::Near(const Bounds& bounds) const {
    Collector collector;
    tree->collideTV(tree->m_root, VolumeOf(bounds), collector);
    return std::move(collector.found);
}

std::vector<ColliderState*> BoundsTree::Along(const Ray& ray, float length) const {
    Collector collector;
    const btVector3 from = ToBullet(ray.origin);
    // The test wants end points, so `length` counts in lengths of `direction`.
    btDbvt::rayTest(tree->m_root, from, from + ToBullet(ray.direction) * length, collector);
    return std::move(collector.found);
}

}  // namespace Engine
