// The music garden's fog passage played headless as a player plays it: the stick walks the
// character to the humming cube, a tap low on the screen lifts it, another sets it down in the
// fog. What is checked is what the player sees and hears: the hum, the veil over the screen, the
// terrain, the brambles, the music, the cube going.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptTargets.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControl.h"
#include "support/GameRun.h"

namespace lv::test {
namespace {

constexpr int kMusicGarden = 5;
// Just inside the passage's south edge in the music garden.
constexpr glm::vec3 kEntrance{0, 0.55f, 107.5f};
const std::string kArea = "FogPassageArea/";

class FogPassage : public ::testing::Test {
protected:
    void SetUp() override {
        run.start(kMusicGarden);
        run.runFor(1.0);
        PlayerControl& p = player();
        p.object().setPosition(kEntrance);
        p.ResetPlayerPosition();
        run.runFor(0.2);
        // Held by handle: once lifted, the cube hangs under the player, not under the area.
        cubeHum = &run.component<AudioSource>(kArea + "FogCube");
    }

    PlayerControl& player() { return *PlayerControl::Instance; }
    glm::vec3 at() { return player().object().position(); }
    AudioSource& hum() { return *cubeHum; }
    // What the player hears of the cube: the volume the sound device is given.
    float heardHum() {
        const auto voices = run.hands.sounding("FogCubeHum");
        return voices.empty() ? 0 : voices.front().volume;
    }
    float veil() { return run.component<UiImage>(kArea + "MistCanvas/MistVeil").colour.a; }

    // The stick pushed toward a point on the ground, relative to the camera as a player holds it.
    bool walkTo(glm::vec2 xz, double maxSeconds = 8) {
        Walk walk;
        walk.near = 0.2f;
        walk.maxSeconds = maxSeconds;
        const bool arrived = run.hands.walkTo({xz.x, 0, xz.y}, walk);
        run.runFor(0.3);
        return arrived;
    }
    // A short touch low on the screen, away from the joysticks: pick up or set down.
    void tap() { run.hands.tapAt({900, 150}, 3, 18); }
    void carryCubeToTheFog() {
        ASSERT_TRUE(walkTo({-9.5f, 110.6f})) << "round the boulder";
        ASSERT_TRUE(walkTo({-11.4f, 110.5f})) << "beside the cube";
        tap();
        ASSERT_TRUE(player().holdingItem) << "the cube is lifted";
        ASSERT_TRUE(walkTo({0, 112})) << "back to the middle";
        ASSERT_TRUE(walkTo({0, 119})) << "into the fog, up to the brambles";
    }

    GameRun run;
    Handle<AudioSource> cubeHum;
};

TEST_F(FogPassage, TheCubeHumsLouderWhileItLiesAndFallsQuietWhileCarried) {
    EXPECT_TRUE(hum().isPlaying());
    EXPECT_GT(hum().volume(), 0.7f) << "silent at first, 2 % of the way up each frame since";
    const float fromTheEntrance = heardHum();
    EXPECT_GT(fromTheEntrance, 0) << "audible from the entrance";

    ASSERT_TRUE(walkTo({-9.5f, 110.6f}));
    ASSERT_TRUE(walkTo({-11.4f, 110.5f}));
    tap();
    ASSERT_TRUE(player().holdingItem);
    EXPECT_GT(heardHum(), 1.5f * fromTheEntrance) << "louder beside it: found by ear";
    const float lifted = hum().volume();
    run.runFor(2);
    EXPECT_LT(hum().volume(), lifted * 0.4f) << "carried: falling toward silence";
}

// A player who does not know where the cube lies follows its hum: a few steps each way, then on
// toward where it sounded loudest, until the cube is within reach.
TEST_F(FogPassage, ThePlayerFindsTheCubeByEar) {
    run.runFor(4); // the hum has swelled to its full volume; from now on only distance changes it
    const glm::vec2 steps[] = {{0, 1.5f}, {1.5f, 0}, {0, -1.5f}, {-1.5f, 0}};
    for (int round = 0; round < 30 && !player().nearItem; ++round) {
        const glm::vec3 here = at();
        glm::vec2 best{here.x, here.z};
        float loudest = heardHum();
        for (glm::vec2 step : steps) {
            walkTo(glm::vec2(here.x, here.z) + step, 1.5);
            if (player().nearItem) break;
            if (heardHum() > loudest) {
                loudest = heardHum();
                best = {at().x, at().z};
            }
            walkTo({here.x, here.z}, 1.5);
        }
        if (!player().nearItem) walkTo(best, 1.5);
    }
    ASSERT_TRUE(player().nearItem) << "ended at " << at().x << ", " << at().z;
    tap();
    EXPECT_TRUE(player().holdingItem);
    EXPECT_NE(player().currentHoldingItem->name().find("FogCube"), std::string::npos);
}

TEST_F(FogPassage, SettingTheCubeDownInTheFogClearsThePassage) {
    carryCubeToTheFog();
    run.runFor(1);
    EXPECT_TRUE(run.shows(kArea + "Brambles")) << "held in the fog: nothing yet";
    EXPECT_FALSE(player().pausePlayer);

    tap();
    ASSERT_FALSE(player().holdingItem);
    run.runFor(0.2);
    EXPECT_TRUE(player().pausePlayer) << "frozen while the passage changes";
    EXPECT_FALSE(run.component<ParticleEffect>(kArea + "Fog").looping);
    EXPECT_FALSE(run.component<ParticleEffect>(kArea + "SubFog").looping);
    EXPECT_FLOAT_EQ(veil(), 0) << "the veil waits 1.5 s";

    run.runFor(1.5 + 100.0 / 60 + 0.2);
    EXPECT_NEAR(veil(), 1, 0.02) << "screen covered";
    EXPECT_FALSE(run.shows(kArea + "Brambles"));
    EXPECT_TRUE(run.shows(kArea + "ClearTerrain"));
    EXPECT_EQ(run.object(kArea + "FoggyTerrain"), nullptr);
    EXPECT_TRUE(run.component<AudioSource>(kArea + "ClearSkyMusic").isPlaying());
    EXPECT_TRUE(player().pausePlayer);

    run.runFor(3 + 100.0 / 60 + 0.2);
    EXPECT_NEAR(veil(), 0, 0.02) << "veil lifted";
    EXPECT_FALSE(player().pausePlayer) << "released";
    EXPECT_EQ(run.object(kArea + "FogCube"), nullptr) << "the cube went 6 s after it was set down";

    ASSERT_TRUE(walkTo({0, 124})) << "the way through, where the brambles stood";
    EXPECT_TRUE(run.problems().empty()) << run.problems().front();
}

TEST_F(FogPassage, TheCubeSetDownOutsideTheFogChangesNothing) {
    ASSERT_TRUE(walkTo({-9.5f, 110.6f}));
    ASSERT_TRUE(walkTo({-11.4f, 110.5f}));
    tap();
    ASSERT_TRUE(player().holdingItem);
    ASSERT_TRUE(walkTo({0, 110}));
    tap();
    ASSERT_FALSE(player().holdingItem);
    const float dropped = hum().volume();
    run.runFor(4);
    EXPECT_TRUE(run.shows(kArea + "Brambles"));
    EXPECT_FALSE(player().pausePlayer);
    EXPECT_GT(hum().volume(), dropped) << "lying again, it hums up again";
    EXPECT_FALSE(walkTo({0, 124}, 4)) << "the brambles still close the way";
}

} // namespace
} // namespace lv::test
