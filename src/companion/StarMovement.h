#pragma once
// A decoration whose animation ("isHold") shows whether the player carries anything.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class StarMovement : public Component {
    LV_COMPONENT(StarMovement)
    Handle<Animator> anim;

    void onBegin() override;
    void onFrame() override;

    void starIn();
    void starOut();
};

} // namespace lv
