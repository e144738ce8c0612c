#pragma once
// What every plan of the built-in player works with: hands on the player's controls (the movement
// stick, taps on the screen, presses of on-screen buttons), eyes on what is shown (where things
// stand, what is switched on) and ears on what sounds. It never reads a puzzle's answer.
#include <coroutine>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/Report.h"
#include "autoplay/Task.h"
#include "platform/core/Engine.h"

namespace lv {
class Input;
class JoystickPushes;
class UiPresses;
struct UiPress;
class PlayerControl;
} // namespace lv

namespace lv::autoplay {

// A plan that cannot go on: the bot stops and says why.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A sound as the player hears it: which clip, from where, how loud when it began.
struct Heard {
    std::string clip;
    std::string source; // the object path of the audio source
    float volume = 0;
    bool oneShot = false;
    double at = 0;
};

class Bot {
public:
    Bot(Engine& engine, Input& input, JoystickPushes& sticks, UiPresses& ui, Report& report);

    Engine& engine() { return engine_; }
    Report& report() { return report_; }
    double now() const { return engine_.time().realTime; }

    // --- Waiting.
    struct NextFrame {
        Bot& bot;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept { bot.waiting_ = h; }
        void await_resume() const noexcept {}
    };
    NextFrame nextFrame() { return {*this}; }
    Task seconds(double s);
    // Waits until the condition holds; Stuck (naming `what`) after maxSeconds.
    Task until(std::function<bool()> condition, double maxSeconds, std::string what);

    // --- Eyes.
    SceneObject* find(const std::string& path) const { return engine_.findByPath(path); }
    SceneObject& object(const std::string& path) const;
    // Something the player can pick out by its look wherever it is now (carried things hang
    // elsewhere in the scene than where they lay).
    SceneObject* findNamed(const std::string& name) const { return engine_.find(name); }
    glm::vec3 where(const std::string& path) const;
    bool shows(const std::string& path) const;
    PlayerControl& player() const;
    glm::vec3 playerAt() const;
    // The player is held still (a puzzle shows something, a finale runs).
    bool frozen() const;
    bool carrying() const;
    // Something to lift is within reach (the fairy and the prompt show it).
    bool inReach() const;
    // ... and it is this one (the fairy flies to what is in reach).
    bool inReachOf(const SceneObject* item) const;

    // --- Ears.
    size_t earMark() const { return heard_->size(); }
    const std::vector<Heard>& heard() const { return *heard_; }
    int heardSince(size_t mark, const std::string& clip) const;

    // --- Hands.
    // Pushes the movement stick toward a direction on the ground, as seen through the camera.
    void steer(glm::vec3 worldDirection, float strength = 1);
    void release();
    // Walks straight to a point on the ground; Stuck after maxSeconds. Stops early, standing,
    // once stopWhen holds (a fall heard, the player held still).
    Task walkTo(glm::vec3 target, float near = 0.15f, double maxSeconds = 15,
                std::function<bool()> stopWhen = {});
    // Walks through the points in order.
    Task walkThrough(std::vector<glm::vec3> points, float near = 0.3f);
    // A short tap low on the screen: lifts what is in reach or sets down what is carried.
    Task tap();
    // Presses an on-screen control by its path, or the first one bound to an operation.
    void pressPath(const std::string& path);
    void pressOperation(const std::string& operation, std::optional<float> value = {});
    // Presses it if it is on screen now; false when it is not (yet).
    bool tryPressPath(const std::string& path);
    bool tryPressOperation(const std::string& operation);
    // Waits until the control is on screen and presses it.
    Task pressWhenShown(const std::string& path, double maxSeconds);

    // --- The driver (Autoplay).
    std::coroutine_handle<> takeWaiting() { return std::exchange(waiting_, {}); }

private:
    void press(const lv::UiPress& p, const std::string& what);

    Engine& engine_;
    Input& input_;
    JoystickPushes& sticks_;
    UiPresses& ui_;
    Report& report_;
    std::coroutine_handle<> waiting_;
    std::shared_ptr<std::vector<Heard>> heard_ = std::make_shared<std::vector<Heard>>();
};

} // namespace lv::autoplay
