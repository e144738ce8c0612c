#pragma once
// Bullet shapes from our plain shape descriptions, and the conversions between GLM and Bullet.
// Our world is left-handed and Bullet is not told: its maths holds in either handedness, so
// vectors and quaternions cross over unchanged.
#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/physics/ColliderShape.h"

namespace lv::detail {

// The shape as simulated: sizes too small to simulate raised to a few millimetres, a capsule
// never shorter than its two caps.
ColliderShape simulatedShape(const ColliderShape& scaled);
// The Bullet shape of a simulated shape, centred on its own origin (the collider's centre
// offset goes into its transform).
std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& simulated);

glm::vec3 toGlm(const btVector3& v);
btVector3 toBt(const glm::vec3& v);
glm::quat toGlm(const btQuaternion& q);
btQuaternion toBt(const glm::quat& q);
btTransform toBt(const glm::vec3& position, const glm::quat& rotation);

} // namespace lv::detail
