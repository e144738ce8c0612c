/*
 * Turns directions into quaternions and blends vectors and rotations, with separate branches for
 * inputs that have no usable direction or rotation axis. Lengths are compared with kShortestVector
 * first, because dividing by or normalizing a near-zero vector gives meaningless numbers. No state
 * is kept between calls.
 */
#include "player/Rotations.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace lv {

namespace {
constexpr float kShortestVector = 1e-5f;

// a turned toward b (both unit length) by angle radians.
glm::vec3 fromToRotationBy(const glm::vec3& a, const glm::vec3& b, float angle) {
    glm::vec3 axis = glm::cross(a, b);
    // For unit vectors this length is the sine of the angle between them, so it vanishes both when
    // they agree and when they are opposite; the dot product tells the two apart.
    if (glm::length(axis) < kShortestVector) {
        if (glm::dot(a, b) > 0) return a;
        // Opposite: any axis across them will do.
        axis = glm::cross(glm::vec3(0, 1, 0), a);
        // Needed when a lies along Y, where the first cross product is zero as well.
        if (glm::length(axis) < kShortestVector) axis = glm::cross(glm::vec3(1, 0, 0), a);
    }
    return glm::angleAxis(angle, glm::normalize(axis)) * a;
}
} // namespace

glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : glm::vec3(0);
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = normalizedOrZero(forward);
    if (f == glm::vec3(0)) return glm::quat(1, 0, 0, 0);
    return glm::quatLookAtLH(f, up);
}

glm::quat nlerp(const glm::quat& from, const glm::quat& to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way, so one end is flipped.
    const glm::quat target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + target * t);
}

glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = normalizedOrZero(from);
    const glm::vec3 b = normalizedOrZero(to);
    if (a == glm::vec3(0) || b == glm::vec3(0)) return glm::quat(1, 0, 0, 0);
    const float cosine = glm::dot(a, b);
    // Here 1 + cosine and the cross product used below both approach zero, leaving nothing to
    // normalize.
    if (cosine < -1 + 1e-6f) {
        // Opposite directions: half a turn about any axis across them.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::length(axis) < kShortestVector) axis = glm::cross(glm::vec3(0, 0, 1), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    // Normalizing this yields the half-angle quaternion without trigonometry. From +X to +Y the
    // cosine is 0 and the axis (0, 0, 1), so (1, 0, 0, 1) becomes about (0.707, 0, 0, 0.707), a
    // quarter turn about Z.
    return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

glm::vec3 slerpVector(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kShortestVector || toLength < kShortestVector) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const glm::vec3 direction = fromToRotationBy(a, b, angle * t);
    // From (2, 0, 0) to (0, 4, 0) with t 0.5, the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 2.12, 0).
    return direction * (fromLength + (toLength - fromLength) * t);
}

} // namespace lv
