/*
 * Adds up time from trigger-stay calls and, past stayTime, stores the player's body, whose gravity
 * the next exit switches on.
 */
#include "player/Goal.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/AnimatorCalls.h"
#include "player/PlayerControl.h"

namespace lv {

void Goal::describe(TypeBuilder<Goal>& type) {
    type.LV_FIELD(stayTime).LV_FIELD(currentTime).LV_FIELD(rb);
}

void Goal::onTriggerStay(Collider& other) {
    // Each collider inside makes its own call: at 0.02 s a call, two colliders pass 3 s after
    // about 75 steps, not 150.
    currentTime += float(engine().time().frameTime());
    if (currentTime > stayTime && other.object().compareTag("Player"))
        rb = other.object().getComponent<Rigidbody>();
}

void Goal::onTriggerExit(Collider&) {
    if (PlayerControl* player = PlayerControl::Instance.get())
        setAnimatorBool(player->anim, "isFloat", false);
    if (Rigidbody* body = rb.get()) body->useGravity = true;
}

} // namespace lv
