#include "platform/input/ScriptPlayer.h"

#include "platform/input/ScriptTargets.h"

namespace lv {

namespace {
// The frame clock is a running sum of deltas: a line at t = 1.5 must not slip to the next frame
// because 90 frames of 1/60 s add up to 1.4999999999999998.
constexpr double kTimeSlack = 1e-6;
} // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, Input& input, std::vector<ScriptEvent> events, std::string source)
    : engine_(engine), input_(input), events_(std::move(events)), source_(std::move(source)) {
    feed_ = input_.addFeed([this] { applyDue(); });
}

void ScriptPlayer::applyDue() {
    const double now = engine_.time().realTime;
    while (next_ < events_.size() && events_[next_].time <= now + kTimeSlack)
        apply(events_[next_++]);
}

void ScriptPlayer::apply(const ScriptEvent& e) {
    if (const auto* device = std::get_if<InputEvent>(&e.action)) {
        InputEvent timed = *device;
        timed.at = e.time; // the script's clock: a tap lasts what the script says
        input_.post(timed);
    } else if (const auto* push = std::get_if<JoystickPush>(&e.action)) {
        auto* joysticks = engine_.service<JoystickPushes>();
        if (!joysticks) return warn(e, "joystick '" + push->name + "' pushed, but this run has no joysticks");
        if (push->release)
            joysticks->release(push->name);
        else
            joysticks->push(push->name, push->value);
    } else {
        auto* ui = engine_.service<UiPresses>();
        if (!ui) return warn(e, "a press, but this run has no user interface");
        if (std::string failed = ui->press(std::get<UiPress>(e.action)); !failed.empty()) warn(e, failed);
    }
}

void ScriptPlayer::warn(const ScriptEvent& e, const std::string& reason) {
    engine_.log().warning("input script " + source_ + ":" + std::to_string(e.line) + ": " + reason);
}

} // namespace lv
