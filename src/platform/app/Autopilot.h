#pragma once
// The hook through which a built-in player drives a run (--autoplay). The app layer only adds it
// as a service and asks it for the exit status; what it plays is the game's business.
#include <functional>
#include <memory>

#include "platform/core/Engine.h"

namespace lv {

struct PlatformServices;

class Autopilot : public EngineService {
public:
    // 0 once it has played through; non-zero when it gave up (it says why in its report).
    virtual int exitStatus() const = 0;
};

using AutopilotFactory = std::function<std::unique_ptr<Autopilot>(Engine&, const PlatformServices&)>;

} // namespace lv
