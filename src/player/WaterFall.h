#pragma once
// A volume where the player falls into water: the screen fades out and, 5 s later, the scene
// starts again. Nothing holds the player meanwhile; the fall goes on under physics.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class WaterFall : public Component {
    LV_COMPONENT(WaterFall)
    static constexpr double kRestartSeconds = 5;

    void onTriggerEnter(Collider& other) override;

private:
    Sequence FellInWater();
};

} // namespace lv
