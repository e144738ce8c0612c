#pragma once
// A zone that, once occupied long enough, remembers the player's rigid body; leaving it ends the
// floating pose and gives the remembered body its gravity back. Occupancy counts every collider
// inside at every physics step and is never forgotten.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Rigidbody;

class Goal : public Component {
    LV_COMPONENT(Goal)
    float stayTime = 3;
    float currentTime = 0;
    Handle<Rigidbody> rb;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace lv
