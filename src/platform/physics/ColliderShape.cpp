/*
 * Scales local collider geometry to world units and measures the world box around it, in that
 * order.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>

namespace lv {

glm::vec3 axisVector(CapsuleAxis axis) {
    switch (axis) {
    case CapsuleAxis::X:
        return {1, 0, 0};
    case CapsuleAxis::Z:
        return {0, 0, 1};
    case CapsuleAxis::Y:
        break;
    }
    return {0, 1, 0};
}

ColliderShape ColliderShape::scaled(const glm::vec3& scale) const {
    // Lengths take the scale's magnitude, while the centre keeps its sign, so mirroring an object
    // moves the offset to the other side.
    const glm::vec3 s = glm::abs(scale);
    ColliderShape out = *this;
    out.center = center * scale;
    out.size = glm::abs(size) * s;
    switch (kind) {
    case Kind::Sphere:
        out.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
        break;
    case Kind::Capsule: {
        // The enum's order doubles as the vector index. For a Y capsule scaled by (2, 3, 1), the
        // radius grows by 2 and the height by 3.
        const int along = int(axis);
        const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
        out.radius = std::abs(radius) * across;
        out.height = std::abs(height) * s[along];
        break;
    }
    case Kind::Box:
        break;
    }
    return out;
}

float ColliderShape::capsuleHalfSegment() const {
    // A capsule shorter than its two caps gets 0 and so measures as a sphere.
    return std::max(0.0f, height * 0.5f - radius);
}

Bounds ColliderShape::worldBounds(const glm::vec3& position, const glm::quat& rotation) const {
    const glm::vec3 mid = position + rotation * center;
    switch (kind) {
    case Kind::Sphere:
        return {mid, glm::vec3(radius)};
    case Kind::Capsule: {
        // The segment's reach along each world axis, widened by the radius all round.
        const glm::vec3 along = glm::abs(rotation * axisVector(axis));
        return {mid, along * capsuleHalfSegment() + glm::vec3(radius)};
    }
    case Kind::Box:
        break;
    }
    // A rotated box reaches as far along each world axis as its three half edges project.
    const glm::mat3 r = glm::mat3_cast(rotation);
    // A cube of size 2 turned 45 degrees about Y reaches about 1.414 along x and z, and 1 along y.
    const glm::vec3 half = size * 0.5f;
    return {mid, glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z};
}

} // namespace lv
