#pragma once
// The test ground run headless at a fixed frame delta, driven the way the input script drives it:
// joystick pushes by name and fingers on the Input service. Everything a test looks at is what a
// player would see happen: the log, the player's state and where things are.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Session.h"
#include "platform/input/Input.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"
#include "support/TempFolder.h"

namespace lv::test {

// The build-list index of the scene named "TestGround" in the real content, or -1.
int testGroundIndex();

class TestGroundRun {
public:
    // The run starts this long after the scene loads: the player has landed at its start.
    static constexpr double kSettleSeconds = 0.2;

    // Frame delta: the options' dt (the command line's default 1/60 s unless a test sets it).
    // Another scene of the build list may stand in for the test ground.
    explicit TestGroundRun(AppOptions options = {}, int sceneIndex = testGroundIndex());

    Session& session() { return *session_; }
    Engine& engine() { return session_->engine(); }
    Input& input() { return *session_->services().input; }
    Joysticks& joysticks() { return *session_->services().joysticks; }
    PlayerControl& player() const;
    SceneObject& playerObject() const { return player().object(); }
    SceneObject& object(const std::string& path) const;

    void frames(int count);
    void seconds(double s) { frames(int(s / dt_ + 0.5)); }
    double dt() const { return dt_; }
    double time() const { return session_->gameTime(); }
    // Holds the stick until released; the camera joystick turns rotSpeed per physics step.
    void push(const std::string& joystick, glm::vec2 value) { joysticks().push(joystick, value); }
    void release(const std::string& joystick) { joysticks().release(joystick); }
    // Turns the camera anchor by a whole number of physics steps at full camera push.
    void turnCamera(int steps, float direction = 1);
    // A finger down at a fraction of the screen height and up again after that many frames.
    // The lifting frame is the last one run: the next frame is the first without the finger.
    void tap(float heightFraction, int heldFrames, float x = 640);
    void tapAt(glm::vec2 pixel, int heldFrames);
    // Puts the player somewhere and lets it settle.
    void placePlayer(const glm::vec3& position);
    // A box collider built in code (tag "" leaves it untagged).
    SceneObject* addBox(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                        const std::string& tag = "", bool trigger = false);

    bool logged(const std::string& line) const;
    // Warnings and errors logged since the run started.
    const std::vector<std::string>& problems() const { return *problems_; }
    int countLogged(const std::string& line) const;

private:
    TempFolder folder_{"lv-player-data"}; // before the session, so it goes after it
    std::unique_ptr<Session> session_;
    double dt_;
    std::shared_ptr<std::vector<std::string>> problems_ = std::make_shared<std::vector<std::string>>();
};

} // namespace lv::test
