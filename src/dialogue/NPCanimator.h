#pragma once
// Puts a character into its seated or standing idle pose when the scene begins.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class NPCanimator : public Component {
public:
    Handle<Animator> anim;
    bool Sitting = false;

    void onBegin() override;
};

} // namespace lv
