#pragma once
// A ledge zone: a trigger volume where the player can climb onto the floor above. The ledge's
// parent is the frame the hanging pose is given in, and its local rotation is the facing the
// character takes. Only the player's collider tagged "LedgeTrigger" counts, and only while the
// movement joystick is not pulled back.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Ledge : public Component {
    LV_COMPONENT(Ledge)
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
