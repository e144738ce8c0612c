#pragma once
// Rainbow valley (scene 4) played headless: the real game from its scene, a joystick pushed as a
// thumb would push it, taps on the screen, and only what a player can see or hear read back: where
// the player is, which lamps glow, the pips on each tile, the sounds started and the log.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "flow/GameRun.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"

namespace lv::test {

constexpr int kRainbowValley = 4;
inline const char* const kLampNames[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Purple"};

// A tile as it looks from the deck: where it lies and how many pips it shows.
struct SeenTile {
    glm::vec3 position;
    int pips;
};

class ValleyRun {
public:
    GameRun run;

    ValleyRun() {
        run.start(kRainbowValley);
        run.runFor(0.5);
    }

    Engine& engine() { return run.engine(); }
    SceneObject& player() { return run.required("Player"); }
    PlayerControl& control() { return run.component<PlayerControl>("Player"); }
    glm::vec3 at() { return player().position(); }
    glm::vec3 where(const std::string& path) { return run.required(path).position(); }

    void place(const glm::vec3& p) {
        player().setPosition(p);
        if (auto* body = player().getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0));
        run.runFor(0.5);
    }
    void push(float x, float y) { engine().service<Joysticks>()->push("Movement", {x, y}); }
    void release() { engine().service<Joysticks>()->release("Movement"); }
    // A short tap low on the screen: picks up the item in reach or sets the carried one down.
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
    bool walkTo(float x, float z, double maxSeconds = 8, float near = 0.08f) {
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
    // Pushes the stick one way for a while, as a player walking into a wall would.
    void pushFor(float x, float y, double seconds) {
        push(x, y);
        run.runFor(seconds);
        release();
        run.runFor(0.2);
    }

    // The lamps on the arch that glow now.
    int litLamps() {
        int n = 0;
        for (const char* name : kLampNames)
            n += run.required(std::string("RainbowBridgeArea/Arch/Lamps/") + name + "/Glow").localScale().x >
                 0.5f;
        return n;
    }
    // Every tile of one run ("RunA", "RunB") with its pips, as the player sees them.
    std::vector<SeenTile> tiles(const std::string& runName) {
        std::vector<SeenTile> out;
        for (SceneObject* tile : run.required("RainbowBridgeArea/" + runName).children()) {
            const SceneObject* symbol = tile->findChild("Symbol");
            const std::string picture = symbol->getComponent<SpriteRenderer>()->picture.name;
            out.push_back({tile->position(), picture.back() - '0'});
        }
        return out;
    }

    // Clips started so far by that name (the headless back-end records every start).
    int soundsStarted(const std::string& clip) {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&engine().service<AudioSystem>()->backend());
        if (!silent) return -1;
        return int(std::count_if(silent->started().begin(), silent->started().end(),
                                 [&](const SilentAudioBackend::Voice& v) { return v.clip == clip; }));
    }
};

} // namespace lv::test
