/*
 * Keeps the list of enabled cameras and converts between world, view and viewport. `HalfExtent`
 * gives the scale for both point conversions and for rays, so that they agree with each other and
 * with the projection.
 */
#include "Engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/platform/Screen.h"

namespace Engine {
namespace {

std::vector<Handle<Camera>> cameras;

}  // namespace

void Camera::OnEnable() {
    cameras.emplace_back(this);
}
void Camera::OnDisable() {
    std::erase(cameras, Handle(this));
}

const std::vector<Handle<Camera>>& Camera::All() {
    return cameras;
}

// Searches backwards, so the camera enabled last wins; disabling it brings back the one before.
Handle<Camera> Camera::Main() {
    const auto main = std::find_if(cameras.rbegin(), cameras.rend(), [](const auto& camera) {
        return camera->isMain && !camera->target;
    });
    return main == cameras.rend() ? nullptr : *main;
}

Int2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// With a field of view of 30 degrees, distance 10 gives a half height of 10 * tan(15°), about
// 2.68. The floor of 1e-6 keeps `WorldToViewport` from dividing by zero for a point level with the
// eye.
Vec2 Camera::HalfExtent(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return Vec2(Aspect(), 1) * (std::abs(height) < 1e-6f ? 1e-6f : height);
}

// Inverts rotation and position only; the owner's scale plays no part.
Mat4 Camera::ViewMatrix() const {
    const Quat undo = Inverse(Owner().Rotation());
    return Compose(undo * -Owner().Position(), undo);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearPlane);
    return orthographic
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
               : glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

// With a half width of 2, a point 1 to the right lands at 1 / 2 / 2 + 0.5 = 0.75.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Owner().DirectionToLocal(point - Owner().Position());
    return {Vec2(seen) / HalfExtent(seen.z) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Owner().Position() + Owner().DirectionToWorld(seen);
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 ahead =
        orthographic ? Axis::forward : Vec3((point * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {ViewportToWorld({point, nearPlane}), Owner().DirectionToWorld(Normalized(ahead))};
}

}  // namespace Engine
