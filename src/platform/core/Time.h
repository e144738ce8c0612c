#pragma once
// The clocks of one run. Scaled time advances by the frame delta times the time scale; real
// time advances by the unscaled delta (simulated in headless runs) and goes on while paused.
#include <cstdint>

namespace lv {

struct Time {
    uint64_t frame = 0;          // frames started so far; the first frame is 1
    double scaledTime = 0;       // seconds of game time
    double realTime = 0;         // seconds since the run started
    double scaledDelta = 0;      // this frame's delta times the time scale
    double realDelta = 0;        // this frame's unscaled delta
    double fixedStep = 0.02;     // length of one physics step
    double timeScale = 1;        // 0 holds physics and scaled waits
    double maxDelta = 1.0 / 3.0; // longest delta one frame may advance (after a stall)
    bool inPhysicsStep = false;
    uint64_t physicsSteps = 0;

    // The frame time as game code reads it: the fixed step inside a physics step.
    double frameTime() const { return inPhysicsStep ? fixedStep : scaledDelta; }
};

} // namespace lv
