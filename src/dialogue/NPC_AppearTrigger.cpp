/*
 * Drives a bool on another object's animator from the player's presence in this volume. The
 * animator is looked up once at begin, and the stay and exit events write to it.
 */
#include "dialogue/NPC_AppearTrigger.h"
#include "platform/content/Registry.h"

#include "companion/RequiredReferences.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"

namespace lv {

void NPC_AppearTrigger::describe(TypeBuilder<NPC_AppearTrigger>& type) {
    type.LV_FIELD(TargetNPC).LV_FIELD(NPC_Animator);
}

void NPC_AppearTrigger::onBegin() {
    // Returning here keeps the lookup below from going through an empty TargetNPC.
    if (!requireReferences(*this, {{"TargetNPC", bool(TargetNPC)}})) return;
    NPC_Animator = TargetNPC->getComponent<Animator>();
}

void NPC_AppearTrigger::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (Animator* a = NPC_Animator.get()) a->setBool("isIn", true);
}

void NPC_AppearTrigger::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (Animator* a = NPC_Animator.get()) a->setBool("isIn", false);
}

} // namespace lv
