#pragma once
// Rainbow valley (scene 4) played headless: the real game from its scene, a joystick pushed as a
// thumb would push it, taps on the screen, and only what a player can see or hear read back: where
// the player is, which lamps glow, the pips on each tile, the sounds started and the log.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "player/PlayerControl.h"
#include "support/GameRun.h"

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
        run.hands.placePlayer(p);
        run.runFor(0.5);
    }
    void push(float x, float y) { run.hands.push({x, y}); }
    void release() { run.hands.release(); }
    // A short tap low on the screen: picks up the item in reach or sets the carried one down.
    void tapLow() { run.hands.tapLow(0.25f, 3, 2); }

    // Walks toward a point on the ground, easing in over the last metres, and stops within `near`
    // metres. False if it did not get there in time.
    bool walkTo(float x, float z, double maxSeconds = 8, float near = 0.08f) {
        const bool arrived = run.hands.walkTo({x, 0, z}, walkEasingIn(near, maxSeconds));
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
    int soundsStarted(const std::string& clip) { return run.hands.soundsStarted(clip); }
};

} // namespace lv::test
