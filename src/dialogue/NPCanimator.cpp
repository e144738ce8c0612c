#include "dialogue/NPCanimator.h"

#include "platform/animation/Animator.h"

namespace lv {

void NPCanimator::onBegin() {
    anim = getComponent<Animator>();
    if (Animator* a = anim.get()) a->setBool(Sitting ? "NPC_Sit" : "NPC_Idle", true);
}

} // namespace lv
