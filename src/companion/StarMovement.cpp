/*
 * Polls the player every frame and writes the answer into the animator found at begin, so no event
 * from the pickup code is needed.
 */
#include "companion/StarMovement.h"
#include "platform/content/Registry.h"

#include "companion/PlayerLink.h"
#include "platform/animation/Animator.h"

namespace lv {

void StarMovement::describe(TypeBuilder<StarMovement>& type) {
    type.LV_FIELD(anim).LV_OP(starIn).LV_OP(starOut);
}

void StarMovement::onBegin() {
    anim = getComponent<Animator>();
}

void StarMovement::onFrame() {
    if (playerHoldsItem())
        starIn();
    else
        starOut();
}

void StarMovement::starIn() {
    // With no Animator in the handle the call does nothing.
    if (Animator* a = anim.get()) a->setBool("isHold", true);
}

void StarMovement::starOut() {
    if (Animator* a = anim.get()) a->setBool("isHold", false);
}

} // namespace lv
