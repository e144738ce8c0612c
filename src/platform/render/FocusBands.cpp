#include "platform/render/FocusBands.h"

namespace lv {

// Blur, in pixels, below which a pixel is kept as drawn; the overlay fades in from here.
constexpr float kSharpRadius = 0.5f;

FocusBands FocusBands::of(float nearClip, float farClip, float focus, float aperture, float maxRadius) {
    FocusBands bands;
    // With no aperture or no radius the blur can never reach half a pixel; a largest radius under
    // half a pixel cannot either, however far a point is.
    if (!(aperture > 0) || !(maxRadius > kSharpRadius)) return bands;
    const float reach = kSharpRadius / (aperture * maxRadius);
    if (focus - reach > nearClip) bands.nearLimit = focus - reach;
    if (focus + reach < farClip) bands.farLimit = focus + reach;
    return bands;
}

float depthBufferValue(float distance, float nearClip, float farClip) {
    const float ndc = (farClip + nearClip - 2 * nearClip * farClip / distance) / (farClip - nearClip);
    return ndc * 0.5f + 0.5f;
}

} // namespace lv
