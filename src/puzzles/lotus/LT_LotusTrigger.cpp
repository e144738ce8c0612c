#include "puzzles/lotus/LT_LotusTrigger.h"

#include "companion/ItemInterfaces.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"

namespace lv {

void LT_LotusTrigger::describe(TypeBuilder<LT_LotusTrigger>& type) {
    type.LV_FIELD(lotus).LV_FIELD(cubeIn);
}

void LT_LotusTrigger::onTriggerStay(Collider& other) {
    if (cubeIn || other.object().tag() != "Item") return;
    // Counts from the first step after the item has left the player's hands inside the zone.
    if (const PlayerControl* player = PlayerControl::Instance.get(); player && player->holdingItem) return;
    startSequence("Activate", Activate());
    cubeIn = true;
}

Sequence LT_LotusTrigger::Activate() {
    co_await waitSeconds(kOpenDelaySeconds);
    for (const Handle<SceneObject>& flower : lotus)
        if (flower)
            if (auto* action = flower->getComponent<IAction>()) action->ActivateAction();
}

} // namespace lv
