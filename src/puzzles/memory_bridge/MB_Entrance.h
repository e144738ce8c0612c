#pragma once
// A bridge's entrance, a trigger volume: the player who stands in it for more than 1.7 s (counted
// in physics steps) is frozen and the manager asked to draw and show a path of this entrance's
// side. From 1.0 s on, when the player has already failed on this side, the camera is held at the
// side's fixed heading until the start. Leaving withdraws a start the manager has not yet taken.
#include <cstdint>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class MB_Entrance : public Component {
    LV_COMPONENT(MB_Entrance)

    enum class MBType : int32_t { typeA = 0, typeB = 1 };

    static constexpr float kCameraSeconds = 1.0f;
    static constexpr float kStartSeconds = 1.7f;
    // Camera anchor yaw, relative to the player's root, on a later try of each side.
    static constexpr float kRetryYawA = 180;
    static constexpr float kRetryYawB = 150;

    MBType MB_Type = MBType::typeA;
    float currentTime = 0;
    bool entered = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void Switch();
};

} // namespace lv
