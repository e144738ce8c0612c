/*
 * Switches a panel on when the player enters the trigger and off when the player leaves; with no
 * hintPanel set, or for other objects, both handlers do nothing.
 */
#include "puzzles/simon_says/SS_HintSign.h"

#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"

namespace lv {

void SS_HintSign::describe(TypeBuilder<SS_HintSign>& type) {
    type.LV_FIELD(hintPanel);
}

void SS_HintSign::onTriggerEnter(Collider& other) {
    if (SceneObject* panel = hintPanel.get(); panel && other.object().compareTag("Player"))
        panel->setActive(true);
}

void SS_HintSign::onTriggerExit(Collider& other) {
    if (SceneObject* panel = hintPanel.get(); panel && other.object().compareTag("Player"))
        panel->setActive(false);
}

} // namespace lv
