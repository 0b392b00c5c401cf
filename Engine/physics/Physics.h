// The two physical worlds as wholes: their settings, and questions about what is where. Queries see
// every live collider, triggers too, where its object is at that very moment.
#pragma once

#include "Engine/physics/Collider2D.h"

namespace Engine {

/// Where a ray met a collider.
template <class ColliderType>
struct BasicRayHit {
    Handle<ColliderType> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    /// Only from a `MeshCollider`.
    Vec2 uv;

    /// The object of the collider's body, or its own when it has none.
    Object& BodyObject() const { return collider->BodyObject(); }
};

using RayHit = BasicRayHit<Collider>;
using RayHit2D = BasicRayHit<Collider2D>;

/// How much a world holds, for finding leaks.
struct PhysicsCounts {
    int bodies = 0;
    int colliders = 0;
    int joints = 0;

    bool operator==(const PhysicsCounts&) const = default;
};

namespace Physics {

inline constexpr Vec3 defaultGravity{0, -9.81f, 0};

Vec3 Gravity();
/// A change wakes every body.
void SetGravity(Vec3 gravity);

/// Whether colliders on the two layers collide and trigger. Unless told otherwise all do, but for
/// `Layers::touch`, which meets none.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);
void ResetLayers();
/// Lets two colliders pass through each other, for as long as both exist.
void SetIgnored(Collider& a, Collider& b, bool ignored = true);

/// The nearest hit. A collider that the ray starts inside is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float length = infinity, LayerMask mask = allLayers);
/// One hit for each collider, nearest first.
std::vector<RayHit> CastRayThrough(const Ray& ray, float length = infinity,
                                   LayerMask mask = allLayers);

/// The colliders that overlap the place, in the order in which they came to life.
std::vector<Handle<Collider>> FindAt(Vec3 point, LayerMask mask = allLayers);
std::vector<Handle<Collider>> FindInSphere(Vec3 centre, float radius, LayerMask mask = allLayers);
std::vector<Handle<Collider>> FindInBox(Vec3 centre, Vec3 size, Quat rotation = {},
                                        LayerMask mask = allLayers);

PhysicsCounts Counts();

}  // namespace Physics

namespace Physics2D {

inline constexpr Vec2 defaultGravity{0, -9.81f};

Vec2 Gravity();
/// A change wakes every body.
void SetGravity(Vec2 gravity);

/// Whether colliders on the two layers collide and trigger. Unless told otherwise all do, but for
/// `Layers::touch`, which meets none.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);
void ResetLayers();
/// Lets two colliders pass through each other, for as long as both exist.
void SetIgnored(Collider2D& a, Collider2D& b, bool ignored = true);

/// The nearest collider that a ray through space pierces, each lying flat at its object's z.
std::optional<RayHit2D> Pierce(const Ray& ray, float length = infinity, LayerMask mask = allLayers);
/// All of them, nearest first.
std::vector<RayHit2D> PierceAll(const Ray& ray, float length = infinity,
                                LayerMask mask = allLayers);
/// The nearest hit of a ray within the plane. A collider that it starts inside is hit at once.
std::optional<RayHit2D> CastRay(Vec2 origin, Vec2 direction, float length = infinity,
                                LayerMask mask = allLayers);

/// The collider at the point with the lowest z, or none.
Handle<Collider2D> TopAt(Vec2 point, LayerMask mask = allLayers);
/// The colliders that overlap the place, lowest z first.
std::vector<Handle<Collider2D>> FindAt(Vec2 point, LayerMask mask = allLayers);
std::vector<Handle<Collider2D>> FindInCircle(Vec2 centre, float radius, LayerMask mask = allLayers);
std::vector<Handle<Collider2D>> FindInBox(Vec2 centre, Vec2 size, float degrees = 0,
                                          LayerMask mask = allLayers);

PhysicsCounts Counts();

}  // namespace Physics2D

}  // namespace Engine
