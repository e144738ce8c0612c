#include "platform/physics/PhysicsComponents.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace lv {

namespace {
// The fields every collider shares live on the base class; naming the member type lets the
// registry take them as members of the concrete type.
template <class T> TypeBuilder<T>& colliderFields(TypeBuilder<T>& type) {
    return type.template field<glm::vec3>("center", &T::center)
        .template field<bool>("isTrigger", &T::isTrigger)
        .template field<float>("friction", &T::friction)
        .template field<float>("bounciness", &T::bounciness);
}
} // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.addEnum<RotationLock>(
        {{"None", RotationLock::None}, {"YawOnly", RotationLock::YawOnly}, {"All", RotationLock::All}});
    registry.addEnum<CapsuleAxis>({{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}});

    registry.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity)
        .field("rotationLock", &Rigidbody::rotationLock)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag);

    auto box = registry.add<BoxCollider>("BoxCollider");
    colliderFields(box).field("size", &BoxCollider::size);

    auto sphere = registry.add<SphereCollider>("SphereCollider");
    colliderFields(sphere).field("radius", &SphereCollider::radius);

    auto capsule = registry.add<CapsuleCollider>("CapsuleCollider");
    colliderFields(capsule)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("axis", &CapsuleCollider::axis);
}

} // namespace lv
