/*
 * Builds Bullet collision shapes from scaled collider shapes and converts vectors, rotations and
 * transforms between GLM and Bullet. A shape goes through simulatedShape first, because
 * makeBulletShape uses the sizes as given.
 */
#include "platform/physics/BulletShapes.h"

#include <algorithm>

namespace lv::detail {

namespace {
constexpr float kSmallest = 0.005f;
// Bullet's default collision margin is 4 cm; small shapes need a thinner one or their
// inner core turns inside out.
constexpr float kMargin = 0.04f;
} // namespace

// The radius is raised before the height, whose floor depends on it: radius 0.001 and height 0
// become 0.005 and 0.01.
ColliderShape simulatedShape(const ColliderShape& scaled) {
    ColliderShape s = scaled;
    s.size = glm::max(s.size, glm::vec3(2 * kSmallest));
    s.radius = std::max(s.radius, kSmallest);
    s.height = std::max(s.height, 2 * s.radius);
    return s;
}

std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(s.radius);
    case ColliderShape::Kind::Capsule: {
        // Bullet measures a capsule between its cap centres, without the caps: height 2 and radius
        // 0.5 give 1.
        const float segment = s.height - 2 * s.radius;
        switch (s.axis) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(s.radius, segment);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(s.radius, segment);
        case CapsuleAxis::Y:
            break;
        }
        return std::make_unique<btCapsuleShape>(s.radius, segment);
    }
    case ColliderShape::Kind::Box:
        break;
    }
    const glm::vec3 half = s.size * 0.5f;
    // A 1-unit cube gets the full 0.04 margin; a box 0.04 thick has a half edge of 0.02 and gets
    // 0.005.
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // setMargin keeps the outer size and moves the inner core.
    box->setMargin(std::min(kMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::quat toGlm(const btQuaternion& q) {
    // GLM's constructor takes w first, Bullet's takes it last.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btQuaternion toBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

} // namespace lv::detail
