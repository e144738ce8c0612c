#include "platform/input/TapCounter.h"

#include <glm/geometric.hpp>

namespace lv {

namespace {
// Frame times are sums of deltas; 18 frames of 1/60 s must still count as 0.3 s.
constexpr double kTapTimeSlack = 1e-9;
} // namespace

int TapCounter::began(glm::vec2 position, double realTime, float pixelScale) const {
    if (!hasPrevious_) return 1;
    const bool soon = realTime - lastTime_ <= kWindowSeconds + kTapTimeSlack;
    const bool near = glm::distance(position, lastPosition_) <= kReferenceDistance * pixelScale;
    return soon && near ? lastCount_ + 1 : 1;
}

void TapCounter::ended(glm::vec2 position, double realTime, int tapCount) {
    hasPrevious_ = true;
    lastPosition_ = position;
    lastTime_ = realTime;
    lastCount_ = tapCount;
}

} // namespace lv
