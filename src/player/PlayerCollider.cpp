/*
 * Switches the rotation lock of the parent body as solid colliders stay in or leave this trigger
 * volume.
 */
#include "player/PlayerCollider.h"
#include "platform/content/Registry.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerControl.h"

namespace lv {

void PlayerCollider::describe(TypeBuilder<PlayerCollider>& type) {
    type.LV_FIELD(rb);
}

void PlayerCollider::onBegin() {
    rb = object().getComponentInParent<Rigidbody>();
}

void PlayerCollider::onTriggerStay(Collider& other) {
    if (other.isTrigger || other.object().compareTag("Fallable")) return;
    const PlayerControl* player = PlayerControl::Instance.get();
    // While an item is carried, every collider tagged "Item" is passed over, not just the carried
    // one.
    if (other.object().compareTag("Item") && player && player->holdingItem) return;
    if (Rigidbody* body = rb.get()) body->rotationLock = RotationLock::All;
}

void PlayerCollider::onTriggerExit(Collider&) {
    // Any exit loosens the lock, but if another solid collider is still inside, its next stay call
    // locks all axes again.
    if (Rigidbody* body = rb.get()) body->rotationLock = RotationLock::YawOnly;
}

} // namespace lv
