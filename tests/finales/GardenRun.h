#pragma once
// A playable scene (the music garden, scene 5, unless told otherwise) run headless with the real
// content and a bot's hands on the controls: joystick pushes and taps on the lower part of the
// screen, at 1/60 s a frame. Given watches, the run also writes its trace (tracePath). The bot only uses
// what a player can see or hear: where things stand, the letters on the boards, the notes that
// sound (their pitch, measured from the samples that are played).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "flow/GameManager.h"
#include "platform/app/Session.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"

namespace lv::test {

class GardenRun {
public:
    static constexpr int kGardenScene = 5;
    static constexpr double kDt = 1.0 / 60;

    explicit GardenRun(int scene = kGardenScene, std::vector<std::string> watches = {}) {
        std::string tmpl = ::testing::TempDir() + "lv-scene-XXXXXX";
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        dir_ = tmpl;
        AppOptions options;
        options.headless = true;
        options.contentDir = LV_CONTENT_DIR;
        options.dataDir = dir_.string();
        options.scene = scene;
        if (!watches.empty()) {
            options.traceFile = (dir_ / "trace.jsonl").string();
            options.watches = std::move(watches);
        }
        options.dt = kDt;
        options.systemLanguage = "English";
        session_ = std::make_unique<Session>(options, registerGameComponents);
        engine().log().keepHistory(100000);
        engine().log().addSink(
            [this](LogLevel level, std::string_view text) {
                problems.push_back(std::string(logLevelName(level)) + ": " + std::string(text));
            },
            LogLevel::Warning);
        if (!session_->start()) ADD_FAILURE() << "scene " << scene << " did not start";
        seconds(0.3);
    }
    ~GardenRun() {
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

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
    int countLogged(const std::string& line) {
        const auto& h = engine().log().history();
        return int(std::count(h.begin(), h.end(), line));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session_->frame(kDt);
    }
    void seconds(double s) { frames(int(s / kDt + 0.5)); }

    // --- Hands on the controls.
    Joysticks& joysticks() { return *session_->services().joysticks; }
    void push(glm::vec2 v) { joysticks().push("Movement", v); }
    void release() { joysticks().release("Movement"); }
    // A short tap in the lower middle of the screen: picks up what is within reach or sets down
    // what is carried.
    void tap() {
        Input& in = *session_->services().input;
        const float y = 0.2f * float(in.screenHeight());
        in.touchDown(0, 640, y);
        frames(4);
        in.touchUp(0, 640, y);
        frames(3);
    }
    // Walks toward a point on the ground, steering by the joystick relative to the camera's
    // heading; true once within `near` metres (level distance).
    bool walkTo(glm::vec3 target, float near = 0.3f, double maxSeconds = 30) {
        const double end = now() + maxSeconds;
        while (now() < end) {
            glm::vec3 d = target - playerAt();
            d.y = 0;
            if (glm::length(d) < near) {
                release();
                frames(6);
                return true;
            }
            const glm::vec3 local = glm::inverse(player().cameraAnchor->rotation()) * d;
            glm::vec2 stick = glm::normalize(glm::vec2(local.x, local.z));
            if (glm::length(d) < 1) stick *= 0.5f; // ease in
            push(stick);
            frames(1);
        }
        release();
        return false;
    }
    // Puts the player somewhere (a test's starting point) and lets it land.
    void placePlayer(glm::vec3 at) {
        player().object().setPosition(at);
        if (auto* body = player().object().getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0));
        seconds(0.4);
    }

    // --- What is heard.
    SilentAudioBackend& sound() {
        return static_cast<SilentAudioBackend&>(session_->services().audio->backend());
    }
    size_t soundMark() { return sound().started().size(); }
    // Clips started as one-shots since the mark.
    std::vector<std::string> oneShotsSince(size_t mark) {
        std::vector<std::string> out;
        const auto& s = sound().started();
        for (size_t i = mark; i < s.size(); ++i)
            if (s[i].oneShot) out.push_back(s[i].clip);
        return out;
    }
    // The pitch of a sound as an ear would name it ("C5", "E5"), from its samples: the period
    // that best repeats the first tenth of a second after the attack.
    std::string pitchOf(const std::string& clip) {
        auto c = session_->services().audio->clip(clip);
        if (!c || c->pcm().size() < 8000) return "";
        const int rate = c->sampleRate, start = rate / 50, window = rate / 10;
        double best = -1;
        int bestLag = 0;
        for (int lag = rate / 1200; lag < rate / 80; ++lag) {
            double sum = 0, na = 0, nb = 0;
            for (int i = 0; i < window; ++i) {
                const float a = c->pcm()[size_t(start + i)], b = c->pcm()[size_t(start + i + lag)];
                sum += a * b;
                na += a * a;
                nb += b * b;
            }
            const double r = sum / std::sqrt(na * nb + 1e-12);
            if (r > best + 1e-3) {
                best = r;
                bestLag = lag;
            }
        }
        if (bestLag == 0) return "";
        const double semitones = 12 * std::log2((double(rate) / bestLag) / 440.0) + 57; // from C0
        const int n = int(std::lround(semitones));
        static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
        return std::string(names[((n % 12) + 12) % 12]) + std::to_string(n / 12);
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

    std::vector<std::string> problems;

private:
    std::filesystem::path dir_;
    std::unique_ptr<Session> session_;
};

} // namespace lv::test
