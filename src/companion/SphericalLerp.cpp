#include "companion/SphericalLerp.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lv {

glm::vec3 sphericalLerp(const glm::vec3& from, const glm::vec3& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    constexpr float kTiny = 1e-6f;
    // A point at the origin has no direction to turn from or to.
    if (fromLength < kTiny || toLength < kTiny) return from + (to - from) * t;

    const glm::vec3 fromDir = from / fromLength;
    const glm::vec3 toDir = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(fromDir, toDir), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    if (angle < kTiny) return fromDir * length;

    glm::vec3 axis = glm::cross(fromDir, toDir);
    if (glm::length(axis) < kTiny) {
        // Opposite directions: any axis at right angles turns one into the other.
        axis = glm::cross(fromDir, glm::vec3(1, 0, 0));
        if (glm::length(axis) < kTiny) axis = glm::cross(fromDir, glm::vec3(0, 1, 0));
    }
    const glm::quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * fromDir) * length;
}

} // namespace lv
