/*
 * Matches the entering collider's tag and this spot's flags to one kind of spot, then fires the
 * dialogue manager's shared prompt. The enter event either stops at None or reaches the single
 * trigger call at the end.
 */
#include "dialogue/TapTutorial.h"
#include "platform/content/Registry.h"

#include "dialogue/DialogueManager.h"
#include "localization/MyUiText.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"

namespace lv {

void TapTutorial::describe(TypeBuilder<TapTutorial>& type) {
    type.LV_FIELD(text).LV_FIELD(isPlatform).LV_FIELD(isCube).LV_FIELD(isForest);
}

TapTutorial::Spot TapTutorial::matchingSpot(const Collider& other) const {
    const SceneObject& who = other.object();
    const PlayerControl* player = PlayerControl::Instance.get();
    if (who.compareTag("LedgeTrigger") && !isPlatform && !isCube && !isForest) return Spot::Ledge;
    if (who.compareTag("Player") && isPlatform && player && player->holdingItem) return Spot::Platform;
    if (who.compareTag("ItemTrigger") && isCube) return Spot::Cube;
    // Tested last and without a tag: with just isCube and isForest set, the item sensor gives Cube
    // and any other collider gives Forest.
    if (isForest) return Spot::Forest;
    return Spot::None;
}

void TapTutorial::onTriggerEnter(Collider& other) {
    switch (matchingSpot(other)) {
    case Spot::None:
        return;
    case Spot::Ledge:
        log("Standby Ledge");
        break;
    case Spot::Platform:
        log("Standby Platform");
        break;
    case Spot::Cube:
        log("Standby Cube");
        break;
    case Spot::Forest:
        log("SSSSS");
        // The key is set before the prompt is triggered below.
        if (MyUiText* label = text.get()) label->UID = kForestText;
        break;
    }
    const DialogueManager* manager = DialogueManager::Instance.get();
    if (Animator* prompt = manager ? manager->TapTutorialAnim.get() : nullptr) prompt->setTrigger("isNear");
}

} // namespace lv
