#pragma once
// Counts repeated taps: a touch that begins soon after, and close to, where the previous touch
// ended continues its count (double tap, triple tap); any other touch starts again at 1.
#include <glm/vec2.hpp>

namespace lv {

class TapCounter {
public:
    static constexpr double kWindowSeconds = 0.3;
    static constexpr float kReferenceDistance = 40; // pixels on a 720-pixel-high screen

    // realTime in seconds; pixelScale converts the reference distance to this screen.
    int began(glm::vec2 position, double realTime, float pixelScale) const;
    void ended(glm::vec2 position, double realTime, int tapCount);
    // A canceled touch was no tap, so it breaks the chain.
    void canceled() { hasPrevious_ = false; }

private:
    bool hasPrevious_ = false;
    glm::vec2 lastPosition_{0};
    double lastTime_ = 0;
    int lastCount_ = 0;
};

} // namespace lv
