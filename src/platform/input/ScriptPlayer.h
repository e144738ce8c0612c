#pragma once
// Replays an input script. Each frame, just before Input samples, it applies in file order every
// event whose time has come (t at or before the real time of the frame's start): device events go
// to Input, joystick pushes and UI presses to the services that implement ScriptTargets.h. A press
// that finds no active control is a warning naming the script's line; the run goes on.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptEvent.h"

namespace lv {

class ScriptPlayer : public EngineService {
public:
    // source names the script in warnings (usually its file name).
    ScriptPlayer(Engine& engine, Input& input, std::vector<ScriptEvent> events, std::string source);

    bool finished() const { return next_ >= events_.size(); }
    size_t appliedCount() const { return next_; }

private:
    void applyDue();
    void apply(const ScriptEvent& e);
    void warn(const ScriptEvent& e, const std::string& reason);

    Engine& engine_;
    Input& input_;
    std::vector<ScriptEvent> events_;
    std::string source_;
    size_t next_ = 0;
    Subscription feed_;
};

} // namespace lv
