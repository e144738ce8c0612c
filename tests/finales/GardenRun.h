#pragma once
// A playable scene (the music garden, scene 5, unless told otherwise) run headless with the real
// content and a bot's hands on the controls: joystick pushes and taps on the lower part of the
// screen, at 1/60 s a frame. Given watches, the run also writes its trace (tracePath). The bot only uses
// what a player can see or hear: where things stand, the letters on the boards, the notes that
// sound (their pitch, measured from the samples that are played).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "autoplay/Ears.h"
#include "flow/GameManager.h"
#include "platform/app/Session.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerControl.h"
#include "support/HeadlessScene.h"
#include "support/Steering.h"
#include "support/TempFolder.h"

namespace lv::test {

class GardenRun {
public:
    static constexpr int kGardenScene = 5;
    static constexpr double kDt = 1.0 / 60;

    explicit GardenRun(int scene = kGardenScene, std::vector<std::string> watches = {}) {
        AppOptions options = headlessOptions(scene, dir_.path());
        if (!watches.empty()) {
            options.traceFile = tracePath().string();
            options.watches = std::move(watches);
        }
        options.dt = kDt;
        options.systemLanguage = "English";
        session_ = std::make_unique<Session>(options, registerGameComponents);
        engine().log().keepHistory(100000);
        problems_ = gatherProblems(engine().log());
        if (!session_->start()) ADD_FAILURE() << "scene " << scene << " did not start";
        seconds(0.3);
    }
    ~GardenRun() { session_.reset(); }

    Engine& engine() { return session_->engine(); }
    std::filesystem::path tracePath() const { return dir_ / "trace.jsonl"; }
    int sceneIndex() { return engine().activeScene().index; }
    double now() { return engine().time().realTime; }
    PlayerControl& player() { return *PlayerControl::Instance; }
    glm::vec3 playerAt() { return player().object().position(); }
    SceneObject* find(const std::string& path) { return engine().findByPath(path); }
    SceneObject& object(const std::string& path) {
        SceneObject* o = find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shows(const std::string& path) {
        SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    int hudStep() { return GameManager::Instance->step(); }
    int countLogged(const std::string& line) { return lv::test::countLogged(engine().log(), line); }
    // Warnings and errors of the run.
    const std::vector<std::string>& problems() const { return *problems_; }

    void frames(int n) { hands.frames(n); }
    void seconds(double s) { frames(int(s / kDt + 0.5)); }

    // --- Hands on the controls.
    Steering hands{[this]() -> Engine& { return engine(); }, [this] { session_->frame(kDt); }};
    void push(glm::vec2 v) { hands.push(v); }
    void release() { hands.release(); }
    // A short tap in the lower middle of the screen: picks up what is within reach or sets down
    // what is carried.
    void tap() { hands.tapLow(0.2f, 4, 3); }
    // Walks toward a point on the ground, steering by the joystick relative to the camera's
    // heading; true once within `near` metres (level distance).
    bool walkTo(glm::vec3 target, float near = 0.3f, double maxSeconds = 30) {
        Walk walk;
        walk.near = near;
        walk.maxSeconds = maxSeconds;
        walk.push = [](float distance) { return distance < 1 ? 0.5f : 1.0f; }; // ease in
        if (!hands.walkTo(target, walk)) return false;
        frames(6);
        return true;
    }
    // Puts the player somewhere (a test's starting point) and lets it land.
    void placePlayer(glm::vec3 at) {
        hands.placePlayer(at);
        seconds(0.4);
    }

    // --- What is heard.
    SilentAudioBackend& sound() { return hands.heard(); }
    size_t soundMark() { return hands.soundMark(); }
    // Clips started as one-shots since the mark.
    std::vector<std::string> oneShotsSince(size_t mark) { return hands.oneShotsSince(mark); }
    // The pitch of a sound as an ear would name it ("C5", "E5"), from its samples: the built-in
    // player's ear, so a test hears the notes as the bot does.
    std::string pitchOf(const std::string& clip) {
        auto c = session_->services().audio->clip(clip);
        return c ? autoplay::noteName(autoplay::pitchOf(*c)) : "";
    }

    // --- What is seen: the boards with a note letter, and where each stands.
    struct Board {
        std::string letter;
        glm::vec3 position;
    };
    std::vector<Board> noteBoards() {
        std::vector<Board> out;
        std::vector<SceneObject*> stack(engine().roots().begin(), engine().roots().end());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            for (SceneObject* c : o->children())
                stack.push_back(c);
            auto* sprite = o->getComponent<SpriteRenderer>();
            if (!sprite || !o->activeInHierarchy()) continue;
            const std::string& pic = sprite->picture.name;
            if (pic.rfind("NoteSign", 0) == 0) out.push_back({pic.substr(8), o->position()});
        }
        return out;
    }

private:
    TempFolder dir_{"lv-scene"}; // before the session, so it goes after it
    std::unique_ptr<Session> session_;
    Problems problems_;
};

} // namespace lv::test
