#pragma once
// Keeps a decoration turned toward the main camera, upright: it follows the camera's bearing and
// never tilts toward it.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class Billboard : public Component {
    LV_COMPONENT(Billboard)
    void onFrame() override;
};

} // namespace lv
