/*
 * Turns a trigger entry with "Ground" into a landing: it fires "Land", switches off the player's
 * landTrigger object and clears both jump flags.
 */
#include "player/LandTrigger.h"
#include "platform/content/Registry.h"

#include "platform/physics/Collider.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerControl.h"

namespace lv {

void LandTrigger::describe(TypeBuilder<LandTrigger>&) {}

void LandTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Ground")) return;
    PlayerControl* player = PlayerControl::Instance.get();
    if (!player) return;
    setAnimatorTrigger(player->anim, "Land");
    // A null landTrigger skips only the switch-off; the jump flags below are cleared either way.
    if (SceneObject* detector = player->landTrigger.get()) detector->setActive(false);
    setAnimatorBool(player->anim, "isRunJump", false);
    setAnimatorBool(player->anim, "isIdleJump", false);
}

} // namespace lv
