#pragma once
// Plays a character's appearance ("isIn") while the player is near it. The parameter is set again
// at every physics step of the stay, so an animation that resets it recovers.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class NPC_AppearTrigger : public Component {
    LV_COMPONENT(NPC_AppearTrigger)
    Handle<SceneObject> TargetNPC;
    Handle<Animator> NPC_Animator;

    void onBegin() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
