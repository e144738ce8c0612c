#pragma once
// Blurs what lies away from the focus distance, on the camera that draws. The blur of a point
// grows with its distance from the focus plane times aperture, up to strength (in pixels at
// 720 lines, scaled with the screen).
#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class DepthOfField : public Component {
    LV_COMPONENT(DepthOfField)
    float focusDistance = 10; // metres along the camera's forward axis
    float aperture = 0.15f;   // blur growth per metre away from the focus plane
    float strength = 6;       // the largest blur radius
};

} // namespace lv
