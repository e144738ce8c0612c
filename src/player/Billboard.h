#pragma once
// Keeps a decoration turned toward the main camera, upright: it follows the camera's bearing and
// never tilts toward it.
#include "platform/core/Component.h"

namespace lv {

class Billboard : public Component {
public:
    void onFrame() override;
};

} // namespace lv
