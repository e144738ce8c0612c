#pragma once
// The lotus zone: an item set down inside it (not one still carried) sets every linked flower
// going, 2 s later and in order. It fires once for the whole scene.
#include <vector>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class LT_LotusTrigger : public Component {
    LV_COMPONENT(LT_LotusTrigger)
    static constexpr double kOpenDelaySeconds = 2;

    std::vector<Handle<SceneObject>> lotus;
    bool cubeIn = false;

    void onTriggerStay(Collider& other) override;
    Sequence Activate();
};

} // namespace lv
