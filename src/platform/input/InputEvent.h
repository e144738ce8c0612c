#pragma once
// One device event as the Input service receives it: what a live back-end reports, what the
// input script replays and what the recorder writes. Positions are pixels, y from the bottom.
#include <glm/vec2.hpp>
#include <string>

namespace lv {

struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        Screen
    };

    Type type = Type::TouchDown;
    int id = 0;            // finger id, or mouse button (0 left, 1 right, 2 middle)
    glm::vec2 position{0}; // touches and mouse moves; the screen size for Screen
    std::string key;       // key name, lower case ("a", "space", "left")
    // When the device saw it, in seconds on the device's own clock (-1: not known). Only the time
    // between a finger's down and up is read, so each device may keep its own clock.
    double at = -1;

    bool operator==(const InputEvent&) const = default;

    static InputEvent touch(Type type, int id, glm::vec2 position, double at = -1) {
        return {type, id, position, {}, at};
    }
    static InputEvent keyEvent(bool down, std::string key) {
        return {down ? Type::KeyDown : Type::KeyUp, 0, {0, 0}, std::move(key)};
    }
    static InputEvent mouseButton(int button, bool down, double at = -1) {
        return {down ? Type::MouseDown : Type::MouseUp, button, {0, 0}, {}, at};
    }
    static InputEvent mouseMove(glm::vec2 position) { return {Type::MouseMove, 0, position, {}}; }
    static InputEvent screen(int width, int height) {
        return {Type::Screen, 0, {float(width), float(height)}, {}};
    }
};

} // namespace lv
