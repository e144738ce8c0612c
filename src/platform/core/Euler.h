#pragma once
// Rotations in the world's convention: left-handed, Y up, euler angles in degrees applied
// roll (Z) first, then pitch (X), then yaw (Y). Angles read back are in [0, 360).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace lv {

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

} // namespace lv
