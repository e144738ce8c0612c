#pragma once
// The trace: JSON lines, each with "frame" and "t" (seconds on the run's real clock, simulated
// when headless) and one of "log", "scene", "watch", "sound" or "soundStop". A headless run
// writes the same trace, byte for byte, whenever it is given the same arguments.
//
// A watch names what to follow (README lists them all):
//   "Path:Component.field"      a registered field, or "enabled"; on an Animator also any of its
//                               controller's parameters by name;
//   "Path:Transform.position"   also localPosition, rotation and localRotation (euler degrees),
//                               scale (the local one, as content writes it) and lossyScale;
//   "Path:SceneObject.activeInHierarchy"  also activeSelf, and active (= activeInHierarchy);
//   "time.scale"                the engine's global time scale.
// Placements are rounded to the millimetre (rotations to 0.01 degree, float parameters and
// volumes to 1e-4), so a body at rest does not write a line every frame for float noise.
//
// Sounds: a "sound" line when a voice starts ({"clip", "source": the object path, "loop",
// "volume", "oneShot"}) and a "soundStop" line when it ends ({"clip", "source", "reason":
// "ended" when it played out, "stopped" when it was cut off).
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace lv {

class ComponentRegistry;
struct SoundEvent;

class Trace : public EngineService {
public:
    // Whether a --watch argument has one of the shapes above.
    static bool validWatch(const std::string& watched);

    // Opens the file; false when it cannot be written.
    bool open(const std::string& file, Engine& engine, const ComponentRegistry& registry,
              std::vector<std::string> watches);
    void endFrame() override;

private:
    void line(const std::string& key, const std::string& jsonValue, const std::string& extra = "");
    std::string readWatch(const std::string& watched) const;
    void soundLine(const SoundEvent& event);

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
