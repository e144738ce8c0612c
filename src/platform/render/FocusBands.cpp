#include "platform/render/FocusBands.h"

#include <algorithm>
#include <cmath>

namespace lv {

// Blur, in pixels, below which a pixel is kept as drawn; the blur fades in from here.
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

uint8_t BlurShareCode::encode(float share, bool sharp) {
    if (sharp) return 255;
    return uint8_t(std::lround((1.0f - std::clamp(share, 0.0f, 1.0f)) * 255.0f));
}

} // namespace lv
