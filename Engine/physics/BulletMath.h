// Between our maths and Bullet's. Private to the physics module.
#pragma once

#include <LinearMath/btTransform.h>

#include "Engine/physics/Solver.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    // Rounding may have changed the length, and Bullet wants a unit rotation. A quaternion of
    // zeros has no length to divide by.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // GLM takes w first, Bullet last. The double form holds either width of Bullet's scalar before
    // it is narrowed.
    return {FromBullet(transform.getOrigin()), Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace Engine
