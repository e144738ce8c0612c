#pragma once
// A scene's environment: fog and, when overrideAmbient is on, the ambient light (otherwise the
// directional light's ambient is used). The renderer reads the first active one.
#include <glm/vec4.hpp>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public Component {
    LV_COMPONENT(RenderSettings)
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColour{0.6f, 0.65f, 0.7f, 1};
    float fogStart = 10; // metres from the camera, Linear
    float fogEnd = 80;
    float fogDensity = 0.02f; // Exponential and ExponentialSquared

    bool overrideAmbient = false;
    glm::vec4 ambientColour{0.5f, 0.5f, 0.5f, 1};
    float ambientIntensity = 1;

    // Shadows are drawn within this distance of the camera.
    float shadowDistance = 40;
};

} // namespace lv
