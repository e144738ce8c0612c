#include "player/LandTrigger.h"

#include "platform/physics/Collider.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerControl.h"

namespace lv {

void LandTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Ground")) return;
    PlayerControl* player = PlayerControl::Instance.get();
    if (!player) return;
    setAnimatorTrigger(player->anim, "Land");
    // The detector's whole object should switch off here. While the physics world cannot yet take
    // a collider leaving it (it walks every contact record and fails on those of other bodies),
    // only this component switches off, which silences the detector all the same; content that
    // arms it again enables the component. With the world mended this is again
    // player->landTrigger->setActive(false).
    setEnabled(false);
    setAnimatorBool(player->anim, "isRunJump", false);
    setAnimatorBool(player->anim, "isIdleJump", false);
}

} // namespace lv
