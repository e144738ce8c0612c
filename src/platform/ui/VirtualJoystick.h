#pragma once
// An on-screen joystick, found by name through the Joysticks service ("Movement", "Camera"). A
// finger that goes down on it drives it until that finger lifts, wherever the finger goes. Its
// value (each axis in -1...1, the whole within the unit circle) comes from, in order of precedence:
// a scripted push, the driving finger, the keys of its name (W A S D for "Movement", the arrow keys
// for "Camera"). Inside the dead zone (a fraction of the radius) it reads 0.
//
// A fixed joystick's base is the centre of its rectangle; a floating one's base moves to where the
// finger went down, so the thumb never starts off-centre. The radius is half the rectangle's
// shorter side.
#include "platform/content/Describe.h"
#include "platform/ui/UiElement.h"
#include <glm/vec2.hpp>
#include <string>

namespace lv {

// Scaled down to length 1 when longer: how far a stick can be pushed in any direction.
glm::vec2 withinUnitCircle(glm::vec2 v);

class VirtualJoystick : public UiElement {
    LV_COMPONENT(VirtualJoystick)
    std::string joystickName; // empty: the object's name
    float deadZone = 0.1f;
    bool floating = false;

    const std::string& registeredName() const;
    glm::vec2 value() const;
    float horizontal() const { return value().x; }
    float vertical() const { return value().y; }
    // Being pushed: by a finger, a scripted push or its keys.
    bool touched() const;

    // For drawing, in screen pixels.
    glm::vec2 baseCentre() const;
    glm::vec2 knobPosition() const;
    float radius() const;

    // The UI service hands it the finger that went down on it.
    bool drivenByFinger() const { return finger_ >= 0; }
    int drivingFinger() const { return finger_; }
    void beginDrive(int finger, glm::vec2 position);
    void drive(glm::vec2 position);
    void endDrive() { finger_ = -1; }

    void onEnable() override;
    void onDisable() override;

private:
    // Before the dead zone: where the knob is pushed.
    glm::vec2 rawValue() const;

    int finger_ = -1;
    glm::vec2 fingerBase_{0};
    glm::vec2 fingerPosition_{0};
};

} // namespace lv
