/*
 * Holds the description of each collider's shape and marks the simulation's record when it
 * changes. Changes of form go through `Reshape`, and mere moves through `OnPoseChanged`. Queries
 * go through `Current`, which has the simulation refresh first, so they see earlier changes. A
 * collider that is not live only stores its settings.
 */
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Simulation.h"
#include "Engine/render/Mesh.h"

namespace Engine {
namespace {

using Points = std::shared_ptr<const std::vector<Vec3>>;

// The list is const, and setters replace it instead of editing it, so a holder of the old pointer
// keeps the old points.
Points Share(std::vector<Vec3> points) {
    return std::make_shared<const std::vector<Vec3>>(std::move(points));
}

Points Share(const std::vector<Vec2>& flat, bool closed) {
    std::vector<Vec3> points;
    for (const Vec2& point : flat) points.emplace_back(point, 0);
    // Repeats the first point to close the line: three points become four, with three segments. An
    // empty list has no first point to repeat.
    if (closed && !flat.empty()) points.emplace_back(flat.front(), 0);
    return Share(std::move(points));
}

}  // namespace

void ColliderBase::OnEnable() {
    Simulation::Of(dimensions).Add(*this);
}

void ColliderBase::OnDisable() {
    if (*live) Simulation::Of(dimensions).Remove(**live);
}

void ColliderBase::OnPoseChanged() {
    if (*live) Simulation::Of(dimensions).MarkStale(**live);
}

void ColliderBase::OnHierarchyChanged() {
    // A new parent may bring another body above the collider.
    if (*live) Simulation::Of(dimensions).Attach(**live);
}

// The marks are set before the caller writes to the returned shape, so write at once, before
// anything refreshes the simulation.
ColliderBase::Shape& ColliderBase::Reshape() {
    if (*live) (*live)->reshaped = true;
    OnPoseChanged();
    return shape;
}

const ColliderState* ColliderBase::Current() const {
    Simulation::Of(dimensions).Refresh();
    // A live collider without a figure also gives null, so callers may use `figure` unchecked.
    return *live && (*live)->figure ? *live : nullptr;
}

ColliderBase& ColliderBase::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
    return *this;
}

ColliderBase& ColliderBase::SetFriction(float value) {
    if (std::exchange(friction, std::max(value, 0.0f)) != value) Reshape();
    return *this;
}

ColliderBase& ColliderBase::SetBounce(float value) {
    if (std::exchange(bounce, Clamp01(value)) != value) Reshape();
    return *this;
}

ColliderBase& ColliderBase::SetCentre(Vec3 value) {
    // Moves the form without changing it, so the record is not marked as reshaped.
    shape.centre = value;
    OnPoseChanged();
    return *this;
}

Bounds ColliderBase::WorldBounds() const {
    const ColliderState* state = Current();
    return state ? state->bounds : Bounds{};
}

Handle<BodyBase> ColliderBase::FindBody() const {
    // The record already knows its body; the search through the parents serves colliders without a
    // record or a body in it.
    if (*live && (*live)->body) return (*live)->body->body;
    if (dimensions == Dimensions::Two) return Owner().GetInParents<Body2D>();
    return Owner().GetInParents<Body>();
}

Object& ColliderBase::BodyObject() const {
    const Handle<BodyBase> body = FindBody();
    return body ? body->Owner() : Owner();
}

Vec3 Collider::NearestPoint(Vec3 point) const {
    const ColliderState* state = Current();
    return state ? state->figure->Nearest(state->pose, point) : Owner().Position();
}

bool Collider2D::Contains(Vec2 point) const {
    const ColliderState* state = Current();
    // `Nearest` gives back the very point when it is inside, so an exact comparison is enough.
    return state && Vec2(state->figure->Nearest(state->pose, Vec3(point, 0))) == point;
}

CapsuleCollider::CapsuleCollider(float radius, float length, Vec3 axis, Vec3 centre)
    : Collider({Shape::Kind::Capsule, centre}) {
    SetSize(radius, length, axis);
}

void CapsuleCollider::SetSize(float radius, float length, Vec3 axis) {
    // Radius 0.5 and length 2 along y give (1, 2, 1), whose longest side tells the axis. A length
    // below twice the radius gives a ball.
    Reshape().size = glm::max(Vec3(2 * radius), glm::abs(axis) * length);
}

ConvexCollider::ConvexCollider(const std::vector<Vec3>& points)
    : Collider({.kind = Shape::Kind::Hull, .points = Share(points)}) {}

ConvexCollider::ConvexCollider(const MeshData& mesh) : Collider({Shape::Kind::Hull}) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    Reshape().points = Share(std::move(points));
}

ConvexCollider::ConvexCollider(const std::shared_ptr<Mesh>& mesh) : Collider({Shape::Kind::Hull}) {
    // Without a mesh the hull has neither points nor triangles.
    if (!mesh) return;
    // Points at the mesh's data but shares ownership of the whole mesh, which therefore lives as
    // long as the shape does.
    Reshape().triangles = {mesh, &mesh->Data()};
    Reshape().revision = mesh->Revision();
}

void ConvexCollider::SetPoints(const std::vector<Vec3>& points) {
    // Replaces the whole shape, so that triangles and revision from an earlier mesh do not linger;
    // only the centre is carried over.
    Reshape() = {.kind = Shape::Kind::Hull, .centre = Centre(), .points = Share(points)};
}

MeshCollider::MeshCollider(std::shared_ptr<Mesh> mesh) : Collider({Shape::Kind::Triangles}) {
    SetMesh(std::move(mesh));
}

MeshCollider::MeshCollider(const MeshData& mesh)
    : Collider({.kind = Shape::Kind::Triangles, .triangles = std::make_shared<MeshData>(mesh)}) {}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    source = std::move(mesh);
    // A null mesh clears the triangles. Setting the same mesh again still reshapes and takes its
    // present revision.
    Reshape().triangles = {source, source ? &source->Data() : nullptr};
    Reshape().revision = source ? source->Revision() : 0;
}

PolygonCollider2D::PolygonCollider2D(const std::vector<Vec2>& outline)
    : Collider2D({.kind = Shape::Kind::Polygon, .points = Share(outline, false)}) {}

void PolygonCollider2D::SetPoints(const std::vector<Vec2>& outline) {
    Reshape().points = Share(outline, false);
}

EdgeCollider2D::EdgeCollider2D(const std::vector<Vec2>& points, bool closed)
    : Collider2D({.kind = Shape::Kind::Line, .points = Share(points, closed)}) {}

void EdgeCollider2D::SetPoints(const std::vector<Vec2>& points, bool closed) {
    Reshape().points = Share(points, closed);
}

}  // namespace Engine
