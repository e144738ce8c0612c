#pragma once
// The music garden played headless as a player plays it: the real scene and content, the
// movement joystick pushed toward where the player wants to go, taps in the lower part of the
// screen to pick up and set down cubes, and the silent sound back-end as the player's ears.
// Only the areas under test are in place, so a test puts the player at an area's south edge.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "flow/GameRun.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joysticks.h"
#include "player/PlayerControl.h"

namespace lv::test {

class GardenPlay : public GameRun {
public:
    static constexpr int kMusicGarden = 5;

    void begin() {
        start(kMusicGarden);
        runFor(0.5);
        player().pausePlayer = false;
    }

    PlayerControl& player() {
        PlayerControl* p = PlayerControl::Instance.get();
        if (!p) throw std::runtime_error("the scene has no player");
        return *p;
    }
    glm::vec3 where() { return player().object().position(); }

    // In-process, as the areas stand apart in this branch: set the position, straighten up.
    void placePlayer(const glm::vec3& position) {
        SceneObject& body = player().object();
        body.setPosition(position);
        if (auto* rb = body.getComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0));
        player().ResetPlayerPosition();
        runFor(0.4);
    }

    // Pushes the stick toward the point (the camera looks north, so up is +Z) until the player
    // stands within reach of it on the ground plane; true when it got there.
    bool walkTo(float x, float z, float reach = 0.25f, double maxSeconds = 12) {
        Joysticks& sticks = *engine().service<Joysticks>();
        const double end = now() + maxSeconds;
        bool arrived = false;
        while (now() < end) {
            const glm::vec3 p = where();
            const glm::vec2 to{x - p.x, z - p.z};
            if (glm::length(to) < reach) {
                arrived = true;
                break;
            }
            // Slower when close, so the last frame's step does not overshoot.
            const float speed = glm::length(to) < 0.6f ? 0.4f : 1.0f;
            sticks.push("Movement", glm::normalize(to) * speed);
            runFor(kDt);
        }
        sticks.release("Movement");
        runFor(0.3);
        return arrived;
    }

    // A quick tap low on the screen: picks up the cube within reach or sets the carried one down.
    void tap() {
        Input& input = *engine().service<Input>();
        const float y = 0.2f * float(input.screenHeight());
        input.touchDown(0, 640, y);
        runFor(3 * kDt);
        input.touchUp(0, 640, y);
        runFor(0.3);
    }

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
    const SilentAudioBackend& ears() {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&engine().service<AudioSystem>()->backend());
        if (!silent) throw std::runtime_error("the run is not on the silent back-end");
        return *silent;
    }
    // The looping voices of this clip sounding now.
    std::vector<SilentAudioBackend::Voice> hearing(const std::string& clip) {
        std::vector<SilentAudioBackend::Voice> out;
        for (const auto& [id, v] : ears().sounding())
            if (v.clip == clip) out.push_back(v);
        return out;
    }
};

} // namespace lv::test
