/*
 * Registers the box's size after the fields every collider shares.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/content/Registry.h"

namespace lv {

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    describeShared(type);
    type.LV_FIELD(size);
}

} // namespace lv
