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

BlurShareCode BlurShareCode::of(float maxRadius) {
    BlurShareCode code;
    // Sharp pixels blur under half a pixel: their share stays under half a pixel over the radius.
    const float sharpLimit = maxRadius > kSharpRadius ? kSharpRadius / maxRadius : 1.0f;
    code.sharpByte = std::clamp(int(sharpLimit * 255.0f), 0, 254);
    return code;
}

uint8_t BlurShareCode::encode(float share, bool sharp) const {
    const int byte = int(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
    return uint8_t(sharp ? std::min(byte, sharpByte) : std::max(byte, sharpByte + 1));
}

} // namespace lv
