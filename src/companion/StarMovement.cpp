#include "companion/StarMovement.h"

#include "companion/PlayerLink.h"
#include "platform/animation/Animator.h"

namespace lv {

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
    if (Animator* a = anim.get()) a->setBool("isHold", true);
}

void StarMovement::starOut() {
    if (Animator* a = anim.get()) a->setBool("isHold", false);
}

} // namespace lv
