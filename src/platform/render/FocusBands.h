#pragma once
// Where depth of field leaves the picture as drawn. A point blurs by |distance - focus| x aperture x
// the largest radius (clamped to it), and under half a pixel of blur it is left exactly as drawn;
// so everything between nearLimit and farLimit is sharp, and only the bands in front of and behind
// it need the blur laid over them. A band that lies outside the camera's clip range is absent.
#include <cstdint>
#include <optional>

namespace lv {

struct FocusBands {
    std::optional<float> nearLimit; // closer than this blurs (metres along the view axis)
    std::optional<float> farLimit;  // farther than this blurs
    bool any() const { return nearLimit || farLimit; }

    // maxRadius is the largest blur in pixels of this screen.
    static FocusBands of(float nearClip, float farClip, float focus, float aperture, float maxRadius);
};

// How a picture drawn for depth of field keeps each pixel's blur share (0 to 1, the share of the
// largest radius) in one byte of its alpha: one less the share, so that a sharp pixel (between the
// bands' limits), whose blur is under half a pixel, stores 255 and stays opaque as drawn.
struct BlurShareCode {
    static uint8_t encode(float share, bool sharp);
};

} // namespace lv
