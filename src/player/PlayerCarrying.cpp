// The player side of carrying: once per frame, pick up the item within reach or drop the carried
// one; tell a picked-up item it was picked up; loosen the body's rotation when it stops touching
// an item.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/ItemActive.h"
#include "player/PickupBlocker.h"
#include "player/PlayerControl.h"

namespace lv {

namespace {
bool pickupBlocked(const Engine& engine) {
    const PickupBlocker* blocker = engine.findComponent<PickupBlocker>();
    return blocker && blocker->blocksPickup();
}
} // namespace

// Runs before this frame's tap classification: a tap whose finger lifted last frame acts here.
void PlayerControl::HoldDropItem() {
    // Without a press neither branch does anything; returning first also spares the look-up of
    // the dialogue's gate in every frame spent near an item.
    if (!singleTap && !rightClickedThisFrame()) return;
    if (nearItem && !holdingItem && !pickupBlocked(engine())) {
        if (isLedge) return;
        currentHoldingItem = currentNearItem;
        SceneObject* item = currentHoldingItem.get();
        if (!item) return;
        // Keeps its world placement: the item side draws it into the carrying pose from there.
        item->setParent(&object(), true);
        item->setLocalEulerAngles({0, 0, 0});
        ItemActive(*item);
        holdingItem = true;
        return;
    }
    SceneObject* item = currentHoldingItem.get();
    if (!item || !holdingItem || isLedge || nearNPC) return;
    item->setParent(nullptr, true);
    currentHoldingItem.reset();
    holdingItem = false;
}

void PlayerControl::ItemActive(SceneObject& item) {
    // Only the item's own object is asked, not its children.
    if (IItemActive* active = item.getComponent<IItemActive>()) active->ItemActive();
}

void PlayerControl::onContactEnd(Collider& other) {
    if (!other.object().compareTag("Item")) return;
    if (Rigidbody* body = rb.get()) body->rotationLock = RotationLock::None;
}

} // namespace lv
