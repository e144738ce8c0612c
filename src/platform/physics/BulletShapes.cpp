#include "platform/physics/BulletShapes.h"

#include <algorithm>

namespace lv::detail {

namespace {
constexpr float kSmallest = 0.005f;
// Bullet's default collision margin is 4 cm; small shapes need a thinner one or their
// inner core turns inside out.
constexpr float kMargin = 0.04f;
} // namespace

std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kSmallest));
    case ColliderShape::Kind::Capsule: {
        const float r = std::max(s.radius, kSmallest);
        const float segment = std::max(0.0f, s.height - 2 * r);
        switch (s.axis) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(r, segment);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, segment);
        case CapsuleAxis::Y:
            break;
        }
        return std::make_unique<btCapsuleShape>(r, segment);
    }
    case ColliderShape::Kind::Box:
        break;
    }
    const glm::vec3 half = glm::max(s.size * 0.5f, glm::vec3(kSmallest));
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
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btQuaternion toBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

} // namespace lv::detail
