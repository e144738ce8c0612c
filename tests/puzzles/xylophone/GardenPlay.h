#pragma once
// The music garden played headless as a player plays it: the real scene and content, the
// movement joystick pushed toward where the player wants to go, taps in the lower part of the
// screen to pick up and set down cubes, and the silent sound back-end as the player's ears.
// Only the areas under test are in place, so a test puts the player at an area's south edge.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioBackend.h"
#include "player/PlayerControl.h"
#include "support/GameRun.h"

namespace lv::test {

class GardenPlay : public GameRun {
public:
    static constexpr int kMusicGarden = 5;

    void begin() {
        start(kMusicGarden);
        runFor(0.5);
        player().pausePlayer = false;
    }

    PlayerControl& player() { return hands.player(); }
    glm::vec3 where() { return hands.playerAt(); }

    // In-process, as the areas stand apart in this branch: set the position, straighten up.
    void placePlayer(const glm::vec3& position) {
        hands.placePlayer(position);
        player().ResetPlayerPosition();
        runFor(0.4);
    }

    // Pushes the stick toward the point until the player stands within reach of it on the ground
    // plane; true when it got there.
    bool walkTo(float x, float z, float reach = 0.25f, double maxSeconds = 12) {
        Walk walk;
        walk.near = reach;
        walk.maxSeconds = maxSeconds;
        // Slower when close, so the last frame's step does not overshoot.
        walk.push = [](float distance) { return distance < 0.6f ? 0.4f : 1.0f; };
        const bool arrived = hands.walkTo({x, 0, z}, walk);
        runFor(0.3);
        return arrived;
    }

    // A quick tap low on the screen: picks up the cube within reach or sets the carried one down.
    void tap() { hands.tapLow(0.2f, 3, 18); }

    // Walks up to a cube lying on the ground from the side the player is on (so as not to push
    // it away first) and picks it up; true when it is carried.
    bool pickUp(SceneObject& cube) {
        const glm::vec3 c = cube.position();
        glm::vec2 from{where().x - c.x, where().z - c.z};
        from = glm::length(from) > 0.01f ? glm::normalize(from) : glm::vec2(0, -1);
        if (!walkTo(c.x + 0.6f * from.x, c.z + 0.6f * from.y, 0.2f)) return false;
        tap();
        return player().holdingItem;
    }

    // What the player hears: the voices sounding now, with clip names and volumes.
    const SilentAudioBackend& ears() { return hands.heard(); }
    // The looping voices of this clip sounding now.
    std::vector<SilentAudioBackend::Voice> hearing(const std::string& clip) { return hands.sounding(clip); }
};

} // namespace lv::test
