#pragma once
// Marks a spot for something to come: the player walking in only writes a log line.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class EasterEgg : public Component {
    LV_COMPONENT(EasterEgg)
    void onTriggerEnter(Collider& other) override;
};

} // namespace lv
