/*
 * Picks one animator bool from the Sitting flag at begin and sets it once; later changes to
 * Sitting have no effect.
 */
#include "dialogue/NPCanimator.h"
#include "platform/content/Registry.h"

#include "platform/animation/Animator.h"

namespace lv {

void NPCanimator::describe(TypeBuilder<NPCanimator>& type) {
    type.LV_FIELD(anim).LV_FIELD(Sitting);
}

void NPCanimator::onBegin() {
    anim = getComponent<Animator>();
    if (Animator* a = anim.get()) a->setBool(Sitting ? "NPC_Sit" : "NPC_Idle", true);
}

} // namespace lv
