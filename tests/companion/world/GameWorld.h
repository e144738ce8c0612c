#pragma once
// A fresh engine per test with every platform service, the game's component types and the real
// content folder, so items, the fairy and the dialogue box come from their own templates. Objects
// that tests arrange are built in code; a stand-in player (its controller switched off, so tests
// set its flags the way the player side would) gives the items and zones someone to react to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/PlatformModules.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "player/PlayerControl.h"

namespace lv::test {

class GameWorld : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

    GameWorld();

    ComponentRegistry registry;
    Engine engine;
    Content* content = nullptr;
    PlatformServices services;
    SilentAudioBackend* sound = nullptr;
    std::vector<std::string> logLines;
    std::vector<std::string> errors;

    // A kinematic capsule tagged "Player" on the player's layer, with the model child "Dureza"
    // that the fairy hangs from. Instance points at its (switched off) controller.
    PlayerControl& makePlayer(const glm::vec3& at);
    // The player's near-item sensor: a trigger tagged "ItemTrigger" around the player.
    SceneObject& addItemSensor(PlayerControl& player, float radius);
    // A copy of a template from content, placed in the world.
    SceneObject& spawn(const std::string& templateName, const glm::vec3& at, const std::string& name = "");
    // A static box, solid or a trigger.
    SceneObject& box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                     bool trigger = false);
    SceneObject& ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    // What the player side of carrying does at a pick-up and a drop.
    void pickUp(PlayerControl& player, SceneObject& item);
    void drop(PlayerControl& player);

    void frames(int n);
    void seconds(double s) { frames(int(s / kFrame + 0.5)); }
    // Frames until the condition holds; false when it did not within the limit.
    bool framesUntil(const std::function<bool()>& condition, int limit = 1200);
    int countLogged(const std::string& line) const;
};

} // namespace lv::test
