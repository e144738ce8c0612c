#pragma once
// The player's landing detector: on ground tagged "Ground" it tells the animation controller the
// character has landed and switches itself off until content switches it on for the next jump
// (for now the component, not its object: see onTriggerEnter).
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class LandTrigger : public Component {
    LV_COMPONENT(LandTrigger)
    void onTriggerEnter(Collider& other) override;
};

} // namespace lv
