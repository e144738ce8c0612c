/*
 * Turns a cube leaving the volume into a wave request. Switch only raises startPuzzle, which
 * SimonSaysManager::onFrame later consumes; TriggerOnOff follows duringWave, which the manager's
 * wave sets and a tile clears when it judges the cube.
 */
#include "puzzles/simon_says/SS_Entrance.h"

#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"
#include "puzzles/simon_says/SimonSaysManager.h"

namespace lv {

void SS_Entrance::describe(TypeBuilder<SS_Entrance>& type) {
    type.LV_OP(TriggerOnOff).LV_OP(Switch);
}

void SS_Entrance::onFrame() {
    TriggerOnOff();
}

void SS_Entrance::TriggerOnOff() {
    const SimonSaysManager* manager = SimonSaysManager::Instance.get();
    Collider* volume = getComponent<Collider>();
    // Only the collider is switched, so onFrame goes on running and turns it back on once
    // duringWave is cleared.
    if (manager && volume) volume->setEnabled(!manager->duringWave);
}

void SS_Entrance::onTriggerExit(Collider& other) {
    const PlayerControl* player = PlayerControl::Instance.get();
    if (other.object().compareTag("Item") && player && player->holdingItem) Switch();
}

void SS_Entrance::Switch() {
    if (SimonSaysManager* manager = SimonSaysManager::Instance.get()) manager->startPuzzle = true;
}

} // namespace lv
