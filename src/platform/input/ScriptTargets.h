#pragma once
// What the input script drives besides the Input service: the virtual joysticks and the UI. The UI
// layer implements these as engine services, so the script player and the recorder find them with
// engine.service<T>() without the input layer knowing the UI.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/input/ObserverList.h"
#include "platform/input/ScriptEvent.h"

namespace lv {

class JoystickPushes {
public:
    virtual ~JoystickPushes() = default;
    // Holds the joystick at a value (each axis in -1...1) until released; wins over fingers and keys.
    virtual void push(const std::string& name, glm::vec2 value) = 0;
    virtual void release(const std::string& name) = 0;
    // Hears each push (with its value) and each release (no value).
    [[nodiscard]] virtual Subscription
    observePushes(std::function<void(const std::string& name, std::optional<glm::vec2> value)> observer) = 0;
};

class UiPresses {
public:
    virtual ~UiPresses() = default;
    // Presses a control as a finger would (a button clicks, a slider takes the value, the control
    // becomes the selection). Returns why it could not, or an empty string.
    virtual std::string press(const UiPress& press) = 0;
};

} // namespace lv
