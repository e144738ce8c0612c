#pragma once
// A ledge zone: a trigger volume where the player can climb onto the floor above. The ledge's
// parent is the frame the hanging pose is given in, and its local rotation is the facing the
// character takes. Only the player's collider tagged "LedgeTrigger" counts, and only while the
// movement joystick is not pulled back.
#include "platform/core/Component.h"

namespace lv {

class Ledge : public Component {
public:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
