#pragma once
// The player's near-item sensor: a trigger volume that moves with the player (its object is tagged
// "ItemTrigger") and tells the player which item is within reach. An item reported while disabled
// clears the near item; leaving the sensor clears it only while nothing is carried.
#include <set>
#include <string>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class ItemTrigger : public Component {
    LV_COMPONENT(ItemTrigger)
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    std::set<std::string> reportedBroken_; // items without an ItemRotate, named once each
};

} // namespace lv
