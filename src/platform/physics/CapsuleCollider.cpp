/*
 * Registers the capsule's radius, height and axis after the fields every collider shares.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/content/Registry.h"

namespace lv {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
    describeShared(type);
    type.LV_FIELD(radius).LV_FIELD(height).LV_FIELD(axis);
}

} // namespace lv
