/*
 * Intersects rays with planes, and grows, tests and transforms axis-aligned boxes.
 */
#include "Engine/math/Geometry.h"

namespace Engine {

std::optional<Vec3> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(point - origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return At(distance);
}

Vec3 Bounds::Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Include(Vec3 point) {
    Include({point, point});
}

void Bounds::Include(const Bounds& other) {
    // An empty box has `min` at +infinity and `max` at -infinity, so the first point replaces
    // both.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = max - min;
    // Each matrix column is where one box axis lands, and absolute values add up its reach. A 2 by
    // 1 box turned 45 degrees about z becomes about 2.12 wide and high.
    return Around(TransformPoint(matrix, Centre()), glm::abs(Vec3(matrix[0])) * size.x +
                                                        glm::abs(Vec3(matrix[1])) * size.y +
                                                        glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace Engine
