#include "player/PlayerInputs.h"

#include "platform/core/Engine.h"
#include "platform/ui/Joysticks.h"
#include "platform/ui/UiService.h"

namespace lv {

const Input* inputOf(const Engine& engine) {
    return engine.service<Input>();
}

glm::vec2 joystickAxes(const Engine& engine, std::string_view name) {
    const Joysticks* joysticks = engine.service<Joysticks>();
    if (!joysticks) return glm::vec2(0);
    return {joysticks->horizontal(name), joysticks->vertical(name)};
}

bool uiHasSelection(const Engine& engine) {
    const UiService* ui = engine.service<UiService>();
    return ui && ui->selected();
}

bool keyPressedThisFrame(const Engine& engine, std::string_view key) {
    const Input* input = inputOf(engine);
    return input && input->keyPressed(key);
}

float inputAxis(const Engine& engine, std::string_view name) {
    const Input* input = inputOf(engine);
    return input ? input->axis(name) : 0.0f;
}

bool timeTouches(const Engine& engine, double& duration, Touch& first) {
    const Input* input = inputOf(engine);
    if (!input || input->touchCount() == 0) {
        duration = 0;
        return false;
    }
    duration += engine.time().frameTime();
    first = input->touch(0);
    // Frames only bound how long a finger was down (a stalled frame would make a quick tap long);
    // where its device timed it, that time is the answer.
    if (first.phase == TouchPhase::Ended && first.heldSeconds >= 0) duration = first.heldSeconds;
    return true;
}

} // namespace lv
