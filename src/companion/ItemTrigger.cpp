/*
 * Keeps the player's nearItem and currentNearItem in step with the tagged items inside this
 * trigger. Each stay report writes the pair again, so a change of itemDisabled takes effect while
 * the item is still inside.
 */
#include "companion/ItemTrigger.h"
#include "platform/content/Registry.h"

#include "companion/ItemRotate.h"
#include "companion/PlayerLink.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace lv {

void ItemTrigger::describe(TypeBuilder<ItemTrigger>&) {}

void ItemTrigger::onTriggerStay(Collider& other) {
    SceneObject& item = other.object();
    if (!item.compareTag("Item")) return;
    PlayerControl* player = scenePlayer();
    if (!player) return;
    const ItemRotate* visual = item.getComponentInChildren<ItemRotate>(true);
    if (!visual) {
        // Every item needs its visual; without one it cannot be told apart from a disabled one.
        if (reportedBroken_.insert(item.path()).second)
            engine().log().error("item '" + item.path() + "' has no ItemRotate on it or below it");
        return;
    }
    if (visual->itemDisabled) {
        player->nearItem = false;
        player->currentNearItem.reset();
    } else {
        player->nearItem = true;
        player->currentNearItem = &item;
    }
}

void ItemTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("Item")) return;
    PlayerControl* player = scenePlayer();
    // While the player holds something, a collider leaving the trigger does not disturb the
    // recorded item.
    if (!player || player->holdingItem) return;
    player->currentNearItem.reset();
    player->nearItem = false;
}

} // namespace lv
