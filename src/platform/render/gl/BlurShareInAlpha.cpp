#include "platform/render/gl/BlurShareInAlpha.h"

#include <cmath>

namespace lv {

float BlurShareInAlpha::clearAlpha() const {
    const float distance = lens.y;
    const float share = std::abs(distance - lens.z) * lens.w;
    const bool sharp = distance >= sharpBand.x && distance <= sharpBand.y;
    return float(BlurShareCode::encode(share, sharp)) / 255.0f;
}

} // namespace lv
