#pragma once
// The Simon-Says room's entrance volume. A cube carried out of it asks the manager for a wave;
// while a wave is shown and not yet answered the volume is switched off, so no second wave can
// be asked for.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class SS_Entrance : public Component {
    LV_COMPONENT(SS_Entrance)

    void onFrame() override;
    void onTriggerExit(Collider& other) override;

    void TriggerOnOff();
    void Switch();
};

} // namespace lv
