#pragma once
// One timed line of an input script: a device event for the Input service, a push on a virtual
// joystick, or a press on a UI control.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>

#include "platform/input/InputEvent.h"

namespace lv {

struct JoystickPush {
    std::string name;
    glm::vec2 value{0};
    bool release = false; // lets go; the joystick reads its finger or keys again
    bool operator==(const JoystickPush&) const = default;
};

// A press on a control found by its path, or on the first active control bound to an operation.
struct UiPress {
    std::string path;
    std::string operation;
    std::optional<float> value; // what a slider is set to
    bool operator==(const UiPress&) const = default;
};

struct ScriptEvent {
    double time = 0; // seconds of real time since the run started
    int line = 0;    // where it was read; 0 when recorded
    std::variant<InputEvent, JoystickPush, UiPress> action;
};

} // namespace lv
