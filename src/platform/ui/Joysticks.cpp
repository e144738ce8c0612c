/*
 * Keeps the active joysticks and the scripted pushes apart, both looked up by stick name. Reads go
 * to the first live joystick with the name, while pushes are stored here and announced to
 * observers, whether or not such a joystick exists. Keyboard input is worked out on request from
 * the Input service and is not stored.
 */
#include "platform/ui/Joysticks.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {

namespace {
// Key names as Input::keyHeld takes them; right minus left gives x, up minus down gives y.
struct KeySet {
    const char* name;
    const char *right, *left, *up, *down;
};
// Only the walking stick has keys: the arrows turn the camera through the keyboard axis, so each
// key does one thing and turns at the stick's rate.
constexpr KeySet kKeySets[] = {{"Movement", "d", "a", "w", "s"}};
// Every stick the game reads, with keys or without: the names an input script may push.
constexpr const char* kStickNames[] = {"Movement", "Camera"};

} // namespace

VirtualJoystick* Joysticks::find(std::string_view name) const {
    for (const Handle<VirtualJoystick>& j : active_)
        if (j && j->registeredName() == name) return j.get();
    return nullptr;
}

float Joysticks::horizontal(std::string_view name) const {
    const VirtualJoystick* j = find(name);
    return j ? j->horizontal() : 0.0f;
}

float Joysticks::vertical(std::string_view name) const {
    const VirtualJoystick* j = find(name);
    return j ? j->vertical() : 0.0f;
}

void Joysticks::push(const std::string& name, glm::vec2 value) {
    // Each axis is limited first, so (3, 0.5) becomes (1, 0.5) before the circle limit. Observers
    // get this limited value, not the one passed in.
    value = withinUnitCircle(glm::clamp(value, glm::vec2(-1), glm::vec2(1)));
    pushes_[name] = value;
    observers_.notify(name, value);
}

void Joysticks::release(const std::string& name) {
    // Observers hear of a release only if a push was held, as an empty optional.
    if (pushes_.erase(name)) observers_.notify(name, std::nullopt);
}

std::optional<glm::vec2> Joysticks::scriptedPush(std::string_view name) const {
    auto it = pushes_.find(name);
    // An empty result means no push, which differs from a held push of (0, 0).
    return it == pushes_.end() ? std::nullopt : std::optional<glm::vec2>(it->second);
}

glm::vec2 Joysticks::keyPush(std::string_view name) const {
    const Input* input = engine_.service<Input>();
    if (!input) return {0, 0};
    for (const KeySet& k : kKeySets)
        if (name == k.name) {
            // Opposite keys cancel to 0; D and W together give (1, 1), which is longer than 1 and
            // so needs the circle limit.
            const glm::vec2 v{float(input->keyHeld(k.right)) - float(input->keyHeld(k.left)),
                              float(input->keyHeld(k.up)) - float(input->keyHeld(k.down))};
            return withinUnitCircle(v);
        }
    return {0, 0};
}

bool Joysticks::isKnownName(std::string_view name) {
    for (const char* known : kStickNames)
        if (name == known) return true;
    return false;
}

std::string Joysticks::knownNames() {
    std::string out;
    for (const char* known : kStickNames)
        out += (out.empty() ? "" : ", ") + std::string(known);
    return out;
}

void Joysticks::add(VirtualJoystick* joystick) {
    // Removing first keeps a joystick from being listed twice. Adding it again moves it to the
    // end, behind others of the same name in find.
    remove(joystick);
    active_.emplace_back(joystick);
}

void Joysticks::remove(VirtualJoystick* joystick) {
    // Handles of destroyed joysticks are swept out here too.
    std::erase_if(active_, [&](const Handle<VirtualJoystick>& j) { return !j || j == joystick; });
}

} // namespace lv
