#pragma once
// The virtual joysticks of the running scenes, by name. A name that no active joystick has reads 0,
// so a scene without joysticks simply never moves. Scripted pushes are kept by name, so a push made
// before its joystick switches on holds once it does.
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/input/ObserverList.h"
#include "platform/input/ScriptTargets.h"

namespace lv {

class VirtualJoystick;

class Joysticks : public EngineService, public JoystickPushes {
public:
    explicit Joysticks(Engine& engine) : engine_(engine) {}

    // The first active joystick of that name, or null.
    VirtualJoystick* find(std::string_view name) const;
    float horizontal(std::string_view name) const;
    float vertical(std::string_view name) const;

    // JoystickPushes
    void push(const std::string& name, glm::vec2 value) override;
    void release(const std::string& name) override;
    Subscription
    observePushes(std::function<void(const std::string&, std::optional<glm::vec2>)> observer) override {
        return observers_.add(std::move(observer));
    }

    std::optional<glm::vec2> scriptedPush(std::string_view name) const;
    // W A S D for "Movement", the arrow keys for "Camera", within the unit circle.
    glm::vec2 keyPush(std::string_view name) const;
    // The joysticks the game has (each also driven by keys); a script may push only these.
    static bool isKnownName(std::string_view name);
    static std::string knownNames(); // "Movement, Camera"

    // Joysticks join while active and enabled.
    void add(VirtualJoystick* joystick);
    void remove(VirtualJoystick* joystick);

private:
    Engine& engine_;
    std::vector<Handle<VirtualJoystick>> active_; // handles: a destroyed joystick reads as gone
    std::map<std::string, glm::vec2, std::less<>> pushes_;
    ObserverList<const std::string&, std::optional<glm::vec2>> observers_;
};

} // namespace lv
