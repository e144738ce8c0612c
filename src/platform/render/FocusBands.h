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
// largest radius) in one byte of its alpha, so that one read tells both how far the pixel blurs and
// whether it must stay exactly as drawn: a sharp pixel (between the bands' limits) stores at most
// sharpByte, a blurred one more, whatever the rounding.
struct BlurShareCode {
    int sharpByte = 0;
    // maxRadius is the largest blur in pixels, over half a pixel (FocusBands has a band).
    static BlurShareCode of(float maxRadius);
    // The largest share a sharp pixel stores, and the least a blurred one does.
    float sharpShare() const { return float(sharpByte) / 255.0f; }
    float blurredShare() const { return float(sharpByte + 1) / 255.0f; }
    uint8_t encode(float share, bool sharp) const;
};

} // namespace lv
