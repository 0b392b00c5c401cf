/*
 * Answers the public calls for the 3D and the flat world by passing them to the one Simulation
 * that keeps that world. Settings go straight through. A ray query asks the world for candidates,
 * casts against the figure of each and sorts the hits by distance; the single-hit calls run that
 * same query and take its front. Overlap queries hand over a probe shape, save the flat point
 * query, which asks the nearby colliders themselves. Flat overlap results are then put in order of
 * z.
 */
#include "Engine/physics/Physics.h"

#include "Engine/physics/Simulation.h"

namespace Engine {
namespace {

using Kind = ColliderBase::Shape::Kind;

/// Stands in for a ray without end.
constexpr float farthest = 1e5f;
/// The diameter of a point.
constexpr float speck = 1e-3f;

Simulation& Space() {
    return Simulation::Of(Dimensions::Three);
}

Simulation& Plane() {
    return Simulation::Of(Dimensions::Two);
}

template <class T>
std::vector<Handle<T>> Handles(const std::vector<ColliderState*>& found) {
    std::vector<Handle<T>> handles;
    for (const ColliderState* state : found) handles.emplace_back(static_cast<T*>(state->collider));
    return handles;
}

// The list arrives oldest first, and the stable sort keeps that order among colliders at the same
// z.
std::vector<Handle<Collider2D>> ByDepth(std::vector<ColliderState*> found) {
    std::ranges::stable_sort(found, {}, [](auto* state) { return state->pose.position.z; });
    return Handles<Collider2D>(found);
}

/// The hits on those colliders that `candidates` offers for the ray, nearest first.
template <class T, class Candidates>
std::vector<BasicRayHit<T>> Cast(Ray ray, float length, Candidates candidates) {
    std::vector<BasicRayHit<T>> hits;
    ray.direction = Normalized(ray.direction);
    // An endless ray is cut to a finite reach, since the flat cast makes a box from the ray's far
    // end.
    length = std::min(length, farthest);
    // Negated so that NaN is refused too, along with a zero direction and a zero or negative
    // length.
    if (!IsFinite(ray.origin) || !(Length(ray.direction) * length > 0)) return hits;
    for (const ColliderState* state : candidates(ray, length)) {
        if (const auto hit = state->figure->Cast(state->pose, ray, length)) {
            hits.push_back({static_cast<T*>(state->collider), ray.At(hit->distance), hit->normal,
                            hit->distance, hit->uv});
        }
    }
    // Hits at equal distance stay in the order of the candidates, oldest first.
    std::ranges::stable_sort(hits, {}, &BasicRayHit<T>::distance);
    return hits;
}

template <class Hit>
std::optional<Hit> First(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

namespace Physics {

Vec3 Gravity() {
    return Space().Gravity();
}
void SetGravity(Vec3 gravity) {
    Space().SetGravity(gravity);
}
bool LayersCollide(int a, int b) {
    return Space().LayersCollide(a, b);
}
void SetLayersCollide(int a, int b, bool collide) {
    Space().SetLayersCollide(a, b, collide);
}
void ResetLayers() {
    Space().ResetLayers();
}
void SetIgnored(Collider& a, Collider& b, bool ignored) {
    Space().SetIgnored(a, b, ignored);
}
PhysicsCounts Counts() {
    return Space().Counts();
}

std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask mask) {
    return First(CastRayThrough(ray, length, mask));
}

std::vector<RayHit> CastRayThrough(const Ray& ray, float length, LayerMask mask) {
    return Cast<Collider>(ray, length, [mask](const Ray& unit, float reach) {
        return Space().Along(unit, reach, mask);
    });
}

std::vector<Handle<Collider>> FindAt(Vec3 point, LayerMask mask) {
    return FindInSphere(point, 0, mask);
}

std::vector<Handle<Collider>> FindInSphere(Vec3 centre, float radius, LayerMask mask) {
    // The size is a diameter: a radius of 0.5 gives 1, while 0 gives 0.001, so that FindAt still
    // has a ball to probe with.
    const Vec3 size(std::max(2 * radius, speck));
    return Handles<Collider>(Space().Overlapping({Kind::Ball, centre, size}, {}, mask));
}

std::vector<Handle<Collider>> FindInBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask) {
    return Handles<Collider>(Space().Overlapping({Kind::Box, centre, size}, rotation, mask));
}

}  // namespace Physics

namespace Physics2D {

Vec2 Gravity() {
    return Vec2(Plane().Gravity());
}
void SetGravity(Vec2 gravity) {
    Plane().SetGravity(Vec3(gravity, 0));
}
bool LayersCollide(int a, int b) {
    return Plane().LayersCollide(a, b);
}
void SetLayersCollide(int a, int b, bool collide) {
    Plane().SetLayersCollide(a, b, collide);
}
void ResetLayers() {
    Plane().ResetLayers();
}
void SetIgnored(Collider2D& a, Collider2D& b, bool ignored) {
    Plane().SetIgnored(a, b, ignored);
}
PhysicsCounts Counts() {
    return Plane().Counts();
}

std::optional<RayHit2D> Pierce(const Ray& ray, float length, LayerMask mask) {
    return First(PierceAll(ray, length, mask));
}

std::vector<RayHit2D> PierceAll(const Ray& ray, float length, LayerMask mask) {
    return Cast<Collider2D>(ray, length, [mask](const Ray& unit, float reach) {
        return Plane().Along(unit, reach, mask);
    });
}

std::optional<RayHit2D> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Ray ray{Vec3(origin, 0), Vec3(direction, 0)};
    // Near leaves z out of account here, so colliders count at whatever depth they lie. The box
    // spans both ends of the ray: from (0, 0) towards (3, 4) for 10 units, it reaches to (6, 8).
    return First(Cast<Collider2D>(ray, length, [mask](const Ray& unit, float reach) {
        Bounds swept;
        swept.Include(unit.origin);
        swept.Include(unit.At(reach));
        return Plane().Near(swept, mask);
    }));
}

Handle<Collider2D> TopAt(Vec2 point, LayerMask mask) {
    // Of several at the lowest z the oldest wins; finding none gives a null handle.
    return First(FindAt(point, mask)).value_or(nullptr);
}

std::vector<Handle<Collider2D>> FindAt(Vec2 point, LayerMask mask) {
    // Nearness of bounds is only a rough choice, so Contains decides. Sorting comes first because
    // it needs the records, and erasing keeps the order.
    auto found = ByDepth(Plane().Near(Bounds::Around(Vec3(point, 0), {}), mask));
    std::erase_if(found, [point](const auto& collider) { return !collider->Contains(point); });
    return found;
}

std::vector<Handle<Collider2D>> FindInCircle(Vec2 centre, float radius, LayerMask mask) {
    const Vec3 size(std::max(2 * radius, speck));
    return ByDepth(Plane().Overlapping({Kind::Ball, Vec3(centre, 0), size}, {}, mask));
}

std::vector<Handle<Collider2D>> FindInBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask) {
    return ByDepth(Plane().Overlapping({Kind::Box, Vec3(centre, 0), Vec3(size, 0)},
                                       Euler(0, 0, degrees), mask));
}

}  // namespace Physics2D

}  // namespace Engine
