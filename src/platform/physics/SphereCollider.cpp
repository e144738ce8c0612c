/*
 * Registers the sphere's radius beside the fields its collider base shares.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/content/Registry.h"

namespace lv {

void SphereCollider::describe(TypeBuilder<SphereCollider>& type) {
    describeShared(type);
    type.LV_FIELD(radius);
}

} // namespace lv
