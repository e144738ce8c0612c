#pragma once
// The tutorial meadow (scene 3) played headless as a player would: the tutorial's pages clicked
// away, then a joystick pushed toward what the player can see and short taps low on the screen.
// Only what a player sees or hears is read back: where things stand, what shows, the sounds.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/animation/Animator.h"
#include "player/PlayerControl.h"
#include "support/GameRun.h"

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

    void push(float x, float y) { run.hands.push({x, y}); }
    void release() { run.hands.release(); }
    void tapLow() { run.hands.tapLow(0.25f, 3, 2); }
    // Walks toward a point on the ground, easing in over the last metres, and stops within `near`
    // metres. False if it did not get there in time.
    bool walkTo(float x, float z, double maxSeconds = 8, float near = 0.1f) {
        const bool arrived = run.hands.walkTo({x, 0, z}, walkEasingIn(near, maxSeconds));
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
        const auto voices = run.hands.sounding("MeadowTheme");
        return voices.empty() ? -1 : voices.front().volume;
    }
    int soundsStarted(const std::string& clip) { return run.hands.soundsStarted(clip); }
};

} // namespace lv::test
