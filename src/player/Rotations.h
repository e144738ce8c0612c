#pragma once
// Small vector and rotation helpers in the world's convention (left-handed, Y up, forward +Z).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace lv {

// Vectors no longer than 0.00001 have no direction and come back as zero.
glm::vec3 normalizedOrZero(const glm::vec3& v);
// The rotation that turns +Z toward forward with +Y kept as close to up as it can; the identity
// for a zero forward.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// Normalized linear interpolation along the shorter way round.
glm::quat nlerp(const glm::quat& from, const glm::quat& to, float t);
// The shortest rotation that turns the direction from onto the direction to.
glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to);
// Points as vectors from the origin: the direction turns by t of the angle between them and the
// length moves t of the way.
glm::vec3 slerpVector(const glm::vec3& from, const glm::vec3& to, float t);

} // namespace lv
