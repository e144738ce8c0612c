#pragma once
// The trace: JSON lines, each with "frame" and "t" (seconds on the run's real clock, simulated
// when headless) and one of "log", "scene" or "watch". A headless run writes the same trace,
// byte for byte, whenever it is given the same arguments.
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace lv {

class ComponentRegistry;

class Trace : public EngineService {
public:
    // Opens the file; false when it cannot be written.
    bool open(const std::string& file, Engine& engine, const ComponentRegistry& registry,
              std::vector<std::string> watches);
    void endFrame() override;

private:
    void line(const std::string& key, const std::string& jsonValue, const std::string& extra = "");
    std::string readWatch(const std::string& watched) const;

    std::ofstream out_;
    Engine* engine_ = nullptr;
    const ComponentRegistry* registry_ = nullptr;
    struct Watch {
        std::string watched;
        std::string last;
        bool seen = false;
    };
    std::vector<Watch> watches_;
};

} // namespace lv
