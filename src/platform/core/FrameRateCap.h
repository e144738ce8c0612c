#pragma once
// The most frames per second the window draws, as an engine service, so the game's settings can
// change it while it runs and the window loop follows on its next turn. 0 means no cap. A headless
// run steps by its fixed delta and has nothing to pace, so only the window reads it.
#include <algorithm>

#include "platform/core/Engine.h"

namespace lv {

class FrameRateCap : public EngineService {
public:
    explicit FrameRateCap(int framesPerSecond) { set(framesPerSecond); }
    int get() const { return framesPerSecond_; }
    void set(int framesPerSecond) { framesPerSecond_ = std::max(framesPerSecond, 0); }

private:
    int framesPerSecond_ = 0;
};

} // namespace lv
