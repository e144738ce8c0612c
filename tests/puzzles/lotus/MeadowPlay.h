#pragma once
// The tutorial meadow (scene 3) played headless as a player would: the tutorial's pages clicked
// away, then a joystick pushed toward what the player can see and short taps low on the screen.
// Only what a player sees or hears is read back: where things stand, what shows, the sounds.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "flow/GameRun.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"

namespace lv::test {

constexpr int kTutorialMeadow = 3;
constexpr int kRainbowValleyScene = 4;
inline const char* const kFlowers[] = {"LotusPond/FlowerNorth", "LotusPond/FlowerWest",
                                       "LotusPond/FlowerSouth"};

class MeadowPlay {
public:
    GameRun run;

    explicit MeadowPlay(const std::string& systemLanguage = "English") {
        run.start(kTutorialMeadow,
                  {pressAt(5.3, "TutorialButton1"), pressAt(5.6, "TutorialButton2"),
                   pressAt(5.9, "TutorialButton3")},
                  systemLanguage);
        run.runUntil(6.2);
    }

    Engine& engine() { return run.engine(); }
    PlayerControl& control() { return run.component<PlayerControl>("Player"); }
    glm::vec3 at() { return run.required("Player").position(); }
    glm::vec3 where(const std::string& path) { return run.required(path).position(); }
    bool holding() { return control().holdingItem; }

    void push(float x, float y) { engine().service<Joysticks>()->push("Movement", {x, y}); }
    void release() { engine().service<Joysticks>()->release("Movement"); }
    void tapLow() {
        Input& input = *engine().service<Input>();
        const float y = 0.25f * float(input.screenHeight());
        input.touchDown(0, 640, y);
        run.runFor(3 * GameRun::kDt);
        input.touchUp(0, 640, y);
        run.runFor(2 * GameRun::kDt);
    }
    // Walks toward a point on the ground (the camera faces north: the stick's up is +Z) and stops
    // within `near` metres. False if it did not get there in time.
    bool walkTo(float x, float z, double maxSeconds = 8, float near = 0.1f) {
        const bool arrived = run.runUntil(
            [&] {
                const glm::vec3 p = at();
                const glm::vec2 d(x - p.x, z - p.z);
                const float len = glm::length(d);
                if (len < near) return true;
                const glm::vec2 dir = d / len * std::clamp(len * 1.5f, 0.3f, 1.0f);
                push(dir.x, dir.y);
                return false;
            },
            maxSeconds);
        release();
        run.runFor(0.1);
        return arrived;
    }
    // Walks up to an item lying on the ground, stopping short of it on the side toward `from`,
    // and lifts it.
    bool liftItem(const std::string& item) {
        const glm::vec3 it = where(item);
        const glm::vec3 p = at();
        glm::vec2 back(p.x - it.x, p.z - it.z);
        back = glm::length(back) > 0.01f ? back / glm::length(back) : glm::vec2(0, -1);
        if (!walkTo(it.x + 0.6f * back.x, it.z + 0.6f * back.y)) return false;
        tapLow();
        return holding() && control().currentHoldingItem->name() == item;
    }

    // What the pond shows: flowers whose buds have begun to swell, and flowers spread wide open.
    int flowersWiderThan(float width) {
        int n = 0;
        for (const char* f : kFlowers)
            n += run.required(std::string(f) + "/Petals").localScale().x > width;
        return n;
    }
    int flowersSwelling() { return flowersWiderThan(0.4f); }
    int openFlowers() { return flowersWiderThan(0.9f); }
    bool treeLives() { return run.shows("LivingTree/Crown"); }
    bool finaleShows() {
        return run.shows("MeadowFinaleCamera") && control().pausePlayer && !run.shows("Player/CameraAnchor");
    }

    // The volume of the meadow's music as it sounds now, or -1 once it has stopped.
    float musicVolume() {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&engine().service<AudioSystem>()->backend());
        if (!silent) return -2;
        for (const auto& [id, voice] : silent->sounding())
            if (voice.clip == "MeadowTheme") return voice.volume;
        return -1;
    }
    int soundsStarted(const std::string& clip) {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&engine().service<AudioSystem>()->backend());
        if (!silent) return -1;
        return int(std::count_if(silent->started().begin(), silent->started().end(),
                                 [&](const SilentAudioBackend::Voice& v) { return v.clip == clip; }));
    }
};

} // namespace lv::test
