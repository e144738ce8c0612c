#pragma once
// Where depth of field leaves the picture as drawn. A point blurs by |distance - focus| x aperture x
// the largest radius (clamped to it), and under half a pixel of blur it is left exactly as drawn;
// so everything between nearLimit and farLimit is sharp, and only the bands in front of and behind
// it need the blur laid over them. A band that lies outside the camera's clip range is absent.
#include <optional>

namespace lv {

struct FocusBands {
    std::optional<float> nearLimit; // closer than this blurs (metres along the view axis)
    std::optional<float> farLimit;  // farther than this blurs
    bool any() const { return nearLimit || farLimit; }

    // maxRadius is the largest blur in pixels of this screen.
    static FocusBands of(float nearClip, float farClip, float focus, float aperture, float maxRadius);
};

// The depth-buffer value (0 near, 1 far, as GL's default depth range writes it) of a point this
// far along a perspective camera's view axis.
float depthBufferValue(float distance, float nearClip, float farClip);

} // namespace lv
