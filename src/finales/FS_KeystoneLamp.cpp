/*
 * Watches the PlatformTrigger on the same object and reacts once to its cubeIn, with lit as the
 * latch.
 */
#include "finales/FS_KeystoneLamp.h"

#include "flow/GameManager.h"
#include "platform/content/Registry.h"
#include "puzzles/keystone/PlatformTrigger.h"

namespace lv {

void FS_KeystoneLamp::describe(TypeBuilder<FS_KeystoneLamp>& type) {
    type.LV_FIELD(lamp).LV_FIELD(lit);
}

void FS_KeystoneLamp::onBegin() {
    // The lamp starts dark however the scene authored it.
    if (SceneObject* l = lamp.get()) l->setActive(false);
}

void FS_KeystoneLamp::onFrame() {
    if (lit) return;
    const PlatformTrigger* keystone = getComponent<PlatformTrigger>();
    if (!keystone || !keystone->cubeIn) return;
    // Latched first, so later frames return early even if cubeIn clears.
    lit = true;
    if (GameManager* game = GameManager::Instance.get()) game->PuzzleUI_On();
    if (SceneObject* l = lamp.get()) l->setActive(true);
}

} // namespace lv
