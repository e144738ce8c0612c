#pragma once
// What the scene's opaque meshes need to write each pixel's blur share into the picture's alpha
// for depth of field (DepthOfFieldPass.h), instead of what their colours would leave there.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/FocusBands.h"

namespace lv {

struct BlurShareInAlpha {
    glm::vec4 lens{0};      // near clip, far clip, focus distance, aperture (metres, per metre)
    glm::vec2 sharpBand{0}; // the nearest and farthest distance left as drawn
    // The byte the sky (cleared, as far as the far clip) stores.
    float clearAlpha() const;
};

} // namespace lv
