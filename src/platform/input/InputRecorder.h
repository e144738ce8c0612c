#pragma once
// Records live play as an input script: every device event at the real time of the frame in which
// it took effect, so a replay with the same frame times applies each event in the same frame.
// Joystick pushes take effect at once; one made while a frame's input is sampled is stamped with
// that frame, any later one (from a hook, or between frames) with the next frame, where a replay
// can apply it. The recording starts with the current screen size, so the replay lays the UI out alike.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptEvent.h"

namespace lv {

class InputRecorder : public EngineService {
public:
    InputRecorder(Engine& engine, Input& input);

    const std::vector<ScriptEvent>& events() const { return events_; }
    std::string text() const;
    // Writes what was recorded so far and appends the rest as it comes, flushed every frame so a
    // crash loses at most one frame. False (with the reason) when the file cannot be opened.
    bool recordTo(const std::filesystem::path& file, std::string& error);

    void beginFrame() override;
    void endFrame() override;

private:
    void add(ScriptEvent e);
    void followJoysticks();
    void pushed(const JoystickPush& push);

    Engine& engine_;
    std::vector<ScriptEvent> events_;
    std::ofstream file_;
    std::vector<JoystickPush> waitingPushes_; // made after this frame's sampling
    bool sampled_ = true;                     // this frame's input is sampled (or no frame runs)
    Subscription inputEvents_;
    Subscription frameStart_;
    Subscription frameSampled_;
    Subscription joystickPushes_;
};

} // namespace lv
