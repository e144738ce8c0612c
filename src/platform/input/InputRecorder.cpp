/*
 * Records input events as they take effect, along with joystick pushes, in memory and, once
 * recordTo has opened a file, on disk too. Input's feed and sample callbacks track whether the
 * frame is already sampled; pushes arriving after that wait for the next frame's feed and take its
 * time.
 */
#include "platform/input/InputRecorder.h"

#include <utility>

#include "platform/input/InputScript.h"
#include "platform/input/ScriptTargets.h"

namespace lv {

InputRecorder::InputRecorder(Engine& engine, Input& input) : engine_(engine) {
    // Starts with the current screen size, since no event would report a size that never changes.
    add({engine.time().realTime, 0, InputEvent::screen(input.screenWidth(), input.screenHeight())});
    inputEvents_ = input.observeEvents([this](const InputEvent& e) { add({engine_.time().realTime, 0, e}); });
    frameStart_ = input.addFeed([this] {
        sampled_ = false;
        for (JoystickPush& p : std::exchange(waitingPushes_, {}))
            add({engine_.time().realTime, 0, std::move(p)});
    });
    frameSampled_ = input.observeSamples([this] { sampled_ = true; });
    followJoysticks();
}

void InputRecorder::pushed(const JoystickPush& push) {
    if (sampled_)
        waitingPushes_.push_back(push);
    else
        add({engine_.time().realTime, 0, push});
}

void InputRecorder::followJoysticks() {
    // Subscribes once; beginFrame keeps calling until the service exists.
    if (joystickPushes_) return;
    // The joysticks may be added to the engine after the recorder.
    if (auto* joysticks = engine_.service<JoystickPushes>())
        joystickPushes_ =
            joysticks->observePushes([this](const std::string& name, std::optional<glm::vec2> value) {
                // An empty value becomes (0, 0) with the last field true, which keeps it distinct
                // from a push to (0, 0).
                pushed(JoystickPush{name, value.value_or(glm::vec2(0)), !value});
            });
}

void InputRecorder::beginFrame() {
    followJoysticks();
}

void InputRecorder::endFrame() {
    if (file_.is_open()) file_.flush();
}

void InputRecorder::add(ScriptEvent e) {
    if (file_.is_open()) file_ << formatScriptEvent(e) << '\n';
    events_.push_back(std::move(e));
}

std::string InputRecorder::text() const {
    return formatInputScript(events_);
}

bool InputRecorder::recordTo(const std::filesystem::path& file, std::string& error) {
    file_.close();
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = "cannot write the input recording to " + file.string();
        return false;
    }
    // Events so far are written first, so a file opened mid-run holds the whole recording; add
    // appends the later ones.
    file_ << "# recorded input: t is seconds of real time since the run started\n" << text();
    file_.flush();
    return true;
}

} // namespace lv
