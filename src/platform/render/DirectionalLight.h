#pragma once
// Sunlight: its rays travel along the object's forward axis (+Z). The renderer uses the first
// active one; its ambient applies unless the scene's RenderSettings sets its own.
#include <glm/vec4.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

class DirectionalLight : public Component {
    LV_COMPONENT(DirectionalLight)
    glm::vec4 colour{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    glm::vec4 ambientColour{0.55f, 0.6f, 0.7f, 1};
    float ambientIntensity = 0.45f;
};

} // namespace lv
