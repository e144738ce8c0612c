#pragma once
// A player's hands and ears on a headless scene: the movement stick steered through the camera's
// heading, the camera stick, taps on the screen, and the sounds the silent back-end was asked to
// play. It works on any run that can step one frame, so every fixture plays the same way.
#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"

namespace lv::test {

// How a walk pushes the stick and when it counts as there.
struct Walk {
    float near = 0.2f; // there within this many metres on the ground plane
    double maxSeconds = 8;
    // The stick's length for the distance still to go (1: full push).
    std::function<float(float distance)> push = [](float) { return 1.0f; };
    // Stops the walk early (the player frozen by a puzzle, say).
    std::function<bool()> stopWhen = [] { return false; };
};

// A walk that eases the stick in over the last metres (half a metre or so from the point the
// stick is at its lightest), for stopping on a mark a few centimetres wide.
inline Walk walkEasingIn(float near, double maxSeconds) {
    Walk w;
    w.near = near;
    w.maxSeconds = maxSeconds;
    w.push = [](float distance) { return std::clamp(distance * 1.5f, 0.3f, 1.0f); };
    return w;
}

class Steering {
public:
    Steering(std::function<Engine&()> engine, std::function<void()> frame)
        : engine_(std::move(engine)), frame_(std::move(frame)) {}

    Engine& engine() { return engine_(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame_();
    }
    double now() { return engine().time().realTime; }

    PlayerControl& player() {
        PlayerControl* p = PlayerControl::Instance.get();
        if (!p) throw std::runtime_error("the scene has no player");
        return *p;
    }
    glm::vec3 playerAt() { return player().object().position(); }
    // Puts the player somewhere at rest (a test that starts mid-level); the caller lets it land.
    void placePlayer(const glm::vec3& at) {
        SceneObject& body = player().object();
        body.setPosition(at);
        if (auto* rb = body.getComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0));
    }

    // --- The sticks.
    void push(glm::vec2 stick, const std::string& joystick = "Movement") {
        engine().service<Joysticks>()->push(joystick, stick);
    }
    void release(const std::string& joystick = "Movement") {
        engine().service<Joysticks>()->release(joystick);
    }
    // The movement stick pushed toward a direction on the ground, as seen through the camera's
    // heading, at that length.
    void steerToward(glm::vec3 worldDir, float length = 1) {
        worldDir.y = 0;
        if (glm::length(worldDir) < 1e-4f) return release();
        const glm::vec3 local = glm::inverse(player().cameraAnchor->rotation()) * glm::normalize(worldDir);
        push(glm::normalize(glm::vec2(local.x, local.z)) * length);
    }
    // Walks toward a point on the ground until within walk.near, out of time or told to stop;
    // the stick is let go at the end. True when it got there.
    bool walkTo(glm::vec3 target, const Walk& walk = {}) {
        const double end = now() + walk.maxSeconds;
        bool arrived = false;
        while (!walk.stopWhen()) {
            glm::vec3 d = target - playerAt();
            d.y = 0;
            const float distance = glm::length(d);
            if (distance < walk.near) {
                arrived = true;
                break;
            }
            if (now() >= end) break;
            steerToward(d, walk.push(distance));
            frame_();
        }
        release();
        return arrived;
    }
    // Turns the camera by a whole number of physics steps at full push.
    void turnCamera(int steps, float direction = 1) {
        const uint64_t until = engine().time().physicsSteps + uint64_t(steps);
        push({direction, 0}, "Camera");
        while (engine().time().physicsSteps < until)
            frame_();
        release("Camera");
    }

    // --- The screen.
    // A finger down on a pixel for heldFrames, lifted, then afterFrames more.
    void tapAt(glm::vec2 pixel, int heldFrames, int afterFrames) {
        Input& input = *engine().service<Input>();
        input.touchDown(0, pixel.x, pixel.y);
        frames(heldFrames);
        input.touchUp(0, pixel.x, pixel.y);
        frames(afterFrames);
    }
    // A tap at a fraction of the screen's height from the bottom (low: picks up or sets down).
    void tapLow(float heightFraction, int heldFrames, int afterFrames, float x = 640) {
        const float y = heightFraction * float(engine().service<Input>()->screenHeight());
        tapAt({x, y}, heldFrames, afterFrames);
    }

    // --- The ears: what the silent back-end was asked to play.
    SilentAudioBackend& heard() {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&engine().service<AudioSystem>()->backend());
        if (!silent) throw std::runtime_error("the run is not on the silent back-end");
        return *silent;
    }
    int soundsStarted(const std::string& clip) {
        const auto& s = heard().started();
        return int(std::count_if(s.begin(), s.end(),
                                 [&](const SilentAudioBackend::Voice& v) { return v.clip == clip; }));
    }
    // The voices of this clip sounding now.
    std::vector<SilentAudioBackend::Voice> sounding(const std::string& clip) {
        std::vector<SilentAudioBackend::Voice> out;
        for (const auto& [id, v] : heard().sounding())
            if (v.clip == clip) out.push_back(v);
        return out;
    }
    // Clips started as one-shots since a mark (a count of started sounds).
    size_t soundMark() { return heard().started().size(); }
    std::vector<std::string> oneShotsSince(size_t mark) {
        std::vector<std::string> out;
        const auto& s = heard().started();
        for (size_t i = mark; i < s.size(); ++i)
            if (s[i].oneShot) out.push_back(s[i].clip);
        return out;
    }

private:
    std::function<Engine&()> engine_;
    std::function<void()> frame_;
};

} // namespace lv::test
