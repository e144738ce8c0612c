#pragma once
#include <glm/vec3.hpp>

namespace lv {

// Interpolates two points as vectors from the world origin: the direction turns through the angle
// between them by t and the length moves linearly, so a follower on it curves about the origin.
// t is clamped to [0, 1].
glm::vec3 sphericalLerp(const glm::vec3& from, const glm::vec3& to, float t);

} // namespace lv
