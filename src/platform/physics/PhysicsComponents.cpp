/*
 * Gives the registry the names of the RotationLock and CapsuleAxis values, then the four component
 * types themselves. Rigidbody's rotationLock field uses the first of these enums, so a new value
 * needs its name added here.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace lv {

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.addEnum<RotationLock>(
        {{"None", RotationLock::None}, {"YawOnly", RotationLock::YawOnly}, {"All", RotationLock::All}});
    registry.addEnum<CapsuleAxis>({{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}});

    registry.add<Rigidbody>();
    registry.add<BoxCollider>();
    registry.add<SphereCollider>();
    registry.add<CapsuleCollider>();
}

} // namespace lv
