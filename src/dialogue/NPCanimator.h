#pragma once
// Puts a character into its seated or standing idle pose when the scene begins.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class NPCanimator : public Component {
    LV_COMPONENT(NPCanimator)
    Handle<Animator> anim;
    bool Sitting = false;

    void onBegin() override;
};

} // namespace lv
