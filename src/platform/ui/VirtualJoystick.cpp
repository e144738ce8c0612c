/*
 * Turns a finger's offset from the base into a stick value, unless the Joysticks service has a
 * push that applies instead. beginDrive sets the base, drive moves the finger, and rawValue picks
 * the source. value applies the dead zone but knobPosition does not, so the knob shows even a push
 * too small to count.
 */
#include "platform/ui/VirtualJoystick.h"
#include "platform/content/Registry.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Joysticks.h"

namespace lv {

void VirtualJoystick::describe(TypeBuilder<VirtualJoystick>& type) {
    type.LV_FIELD(joystickName).LV_FIELD(deadZone).LV_FIELD(floating);
}

glm::vec2 withinUnitCircle(glm::vec2 v) {
    const float length = glm::length(v);
    // A zero vector takes the second branch, so there is no division by zero.
    return length > 1 ? v / length : v;
}

const std::string& VirtualJoystick::registeredName() const {
    return joystickName.empty() ? object().name() : joystickName;
}

float VirtualJoystick::radius() const {
    const UiRect r = screenRect();
    return std::min(r.width, r.height) / 2;
}

glm::vec2 VirtualJoystick::baseCentre() const {
    return drivenByFinger() ? fingerBase_ : screenRect().centre();
}

glm::vec2 VirtualJoystick::rawValue() const {
    if (const Joysticks* joysticks = engine().service<Joysticks>()) {
        if (auto pushed = joysticks->scriptedPush(registeredName())) return *pushed;
        if (!drivenByFinger()) return joysticks->keyPush(registeredName());
    }
    if (!drivenByFinger()) return {0, 0};
    const float r = radius();
    // A rectangle without width or height would otherwise divide by zero.
    if (r <= 0) return {0, 0};
    // With radius 50, a finger 60 right and 80 up gives (1.2, 1.6), of length 2, which becomes
    // (0.6, 0.8).
    return withinUnitCircle((fingerPosition_ - fingerBase_) / r);
}

glm::vec2 VirtualJoystick::value() const {
    const glm::vec2 v = rawValue();
    // The dead zone cuts without rescaling: at 0.1, a push of 0.09 reads 0 and one of 0.11 stays
    // 0.11.
    return glm::length(v) < deadZone ? glm::vec2(0) : v;
}

bool VirtualJoystick::touched() const {
    if (drivenByFinger()) return true;
    const Joysticks* joysticks = engine().service<Joysticks>();
    return joysticks && (joysticks->scriptedPush(registeredName()) ||
                         joysticks->keyPush(registeredName()) != glm::vec2(0));
}

glm::vec2 VirtualJoystick::knobPosition() const {
    return baseCentre() + rawValue() * radius();
}

void VirtualJoystick::beginDrive(int finger, glm::vec2 position) {
    finger_ = finger;
    fingerBase_ = floating ? position : screenRect().centre();
    fingerPosition_ = position;
}

void VirtualJoystick::drive(glm::vec2 position) {
    fingerPosition_ = position;
}

void VirtualJoystick::onEnable() {
    if (Joysticks* joysticks = engine().service<Joysticks>()) joysticks->add(this);
}

void VirtualJoystick::onDisable() {
    // Forgets the finger, so the joystick is not still driven when it is enabled again.
    endDrive();
    if (Joysticks* joysticks = engine().service<Joysticks>()) joysticks->remove(this);
}

} // namespace lv
