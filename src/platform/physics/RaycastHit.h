#pragma once
// What a ray cast reports for one collider it meets.
#include <glm/vec3.hpp>
#include <limits>

namespace lv {

class Collider;

// Pass as the length of a ray that should reach across the whole world.
constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};  // world space, on the collider's surface
    glm::vec3 normal{0}; // unit length, pointing out of the collider
    float distance = 0;  // from the ray's origin along its direction
};

} // namespace lv
