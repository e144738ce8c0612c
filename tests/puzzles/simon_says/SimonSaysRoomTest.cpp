// The Simon-Says room in the real rainbow valley, played headless by a bot that walks with the
// movement joystick, taps to lift and drop the cube, and reads a wave the way a player does: which
// tile an effect appears on, in which order, and which note it rings; then the note the stand
// repeats. It never reads the manager's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "autoplay/SimonSaysAnswer.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptTargets.h"
#include "platform/physics/Collider.h"
#include "player/PlayerControl.h"
#include "support/GameRun.h"

using namespace lv;
using namespace lv::test;

namespace {

constexpr float kRoomZ = 50; // the room's south edge in the valley
constexpr int kTiles = 5;

using autoplay::Sighting;

struct RoomRun : GameRun {
    PlayerControl* player = nullptr;
    std::vector<Sighting> seen;
    std::vector<std::set<const SceneObject*>> known = std::vector<std::set<const SceneObject*>>(kTiles + 1);

    RoomRun() {
        start(4);
        runFor(0.1);
        player = PlayerControl::Instance.get();
        // The way in from the start is the memory bridge, not built here: begin at the room's edge.
        player->object().setPosition({0, 0.55f, kRoomZ + 1});
        player->ResetPlayerPosition();
        runFor(0.3);
    }

    SceneObject& tile(int i) { return required("SimonSaysArea/Tiles/Tile" + std::to_string(i)); }
    SceneObject& stand() { return required("SimonSaysArea/Stand/FinalPoint"); }
    // Carried, the cube hangs from the player; dropped, it stands alone: found by its name.
    SceneObject& cube() {
        SceneObject* c = engine().find("SimonCube");
        if (!c) throw std::runtime_error("no cube");
        return *c;
    }
    SceneObject& returnPoint() { return required("SimonSaysArea/ReturnPoint"); }
    glm::vec3 local(const glm::vec3& world) const { return world - glm::vec3(0, 0, kRoomZ); }
    glm::vec3 where() const { return local(player->object().position()); }

    std::string marks() {
        Animator& hud = component<Animator>("GameSystems/HudCanvas/MainHud/PuzzleHud");
        std::string s;
        for (const char* p : {"isOn_1", "isOn_2", "isOn_3"})
            s += hud.getBool(p) ? '1' : '0';
        return s;
    }

    // What a player notices this frame: a new effect on a tile or on the stand, and its note.
    void look() {
        for (int i = 0; i <= kTiles; ++i) {
            SceneObject& at = i < kTiles ? tile(i) : stand();
            for (SceneObject* child : at.children()) {
                AudioSource* note = child->getComponent<AudioSource>();
                if (!note || !known[size_t(i)].insert(child).second) continue;
                seen.push_back({i < kTiles ? i : -1, note->clip().name, now()});
            }
        }
    }
    double frozenAt = -1, releasedAt = -1; // when the player last found itself frozen, released
    void frame() {
        const bool wasFrozen = player->pausePlayer;
        runFor(kDt);
        look();
        if (!wasFrozen && player->pausePlayer) frozenAt = now();
        if (wasFrozen && !player->pausePlayer) releasedAt = now();
    }
    void wait(double seconds) {
        const double end = now() + seconds;
        while (now() + 1e-9 < end)
            frame();
    }

    void push(float x, float y) { engine().service<JoystickPushes>()->push("Movement", {x, y}); }
    void release() { engine().service<JoystickPushes>()->release("Movement"); }
    // Walks straight toward a point of the room (the camera faces north, so the stick is the map)
    // until it gets there or finds itself frozen.
    bool walkTo(float x, float z, float within = 0.15f, double maxSeconds = 8) {
        const double end = now() + maxSeconds;
        while (now() < end && !player->pausePlayer) {
            const glm::vec3 p = where();
            const glm::vec2 d{x - p.x, z - p.z};
            if (glm::length(d) < within) break;
            push(d.x / glm::length(d), d.y / glm::length(d));
            frame();
        }
        release();
        frame();
        return glm::length(glm::vec2{x - where().x, z - where().z}) < within + 0.5f;
    }
    void tap() {
        Input* input = engine().service<Input>();
        input->touchDown(0, 640, 150);
        frame();
        input->touchUp(0, 640, 150);
        frame(), frame(), frame();
    }

    // From anywhere north of the hedge or south of the pad: lift the cube from its pad.
    void liftCube() {
        if (where().z > 11) {
            walkTo(0, 13.5f);
            walkTo(0, 8.5f);
        }
        walkTo(0, 6.7f, 0.1f, 4);
        tap();
        ASSERT_TRUE(player->holdingItem) << "the cube at " << cube().position().z;
    }
    // Carries the cube out through the gate and watches the whole wave.
    void showWave() {
        // Effects of an earlier wave are long gone; only new ones count.
        seen.clear();
        for (auto& k : known)
            k.clear();
        walkTo(0, 13.5f, 0.3f);
        wait(7.5);
    }
    std::vector<Sighting> onTiles() const {
        std::vector<Sighting> out;
        for (const Sighting& s : seen)
            if (s.tile >= 0) out.push_back(s);
        return out;
    }
    // The tile whose effect rang the note the stand repeated; -1 when there is none.
    int answerSeen() const { return autoplay::tileOfRepeatedNote(seen); }
    // Stands so that the dropped cube (carried at the player's right) lands on the tile.
    void dropOn(int i) {
        const glm::vec3 t = local(tile(i).position());
        walkTo(t.x - 0.4f, t.z, 0.12f);
        tap();
        ASSERT_FALSE(player->holdingItem);
        wait(0.6);
    }
    bool cubeHome() {
        return glm::length(cube().position() - returnPoint().position()) < 0.8f && cube().position().y < 1.0f;
    }
};

} // namespace

TEST(SimonSaysRoom, AWaveFreezesThePlayerAndShowsFiveEffectsOneASecondThenTheStandRepeatsOne) {
    RoomRun run;
    run.liftCube();
    run.walkTo(0, 13.5f, 0.3f);
    ASSERT_TRUE(run.player->pausePlayer);
    const double start = run.frozenAt;
    EXPECT_GT(run.where().z, 11.0f) << "frozen just past the gate, the tiles ahead";
    run.wait(start + 6.9 - run.now());
    EXPECT_TRUE(run.player->pausePlayer) << "frozen for the whole wave";
    run.wait(0.2);
    EXPECT_FALSE(run.player->pausePlayer);
    EXPECT_NEAR(run.releasedAt - start, 7.0, 0.05);
    EXPECT_EQ(run.count("wave over"), 1);

    const std::vector<Sighting> tiles = run.onTiles();
    ASSERT_EQ(tiles.size(), 5u);
    std::vector<int> order;
    std::set<std::string> notes;
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_NEAR(tiles[i].at - start, 1.0 + double(i), 0.05) << "effect " << i;
        order.push_back(tiles[i].tile);
        notes.insert(tiles[i].note);
    }
    EXPECT_EQ(notes.size(), 5u) << "five effects a player can tell apart by ear";
    // Level 1 shows one of three tile orders, each with its own order of effects (the room lists
    // the effects as fountain, ring, bounce, spin, sway).
    const std::vector<std::pair<std::vector<int>, std::vector<std::string>>> level1 = {
        {{1, 4, 0, 2, 3}, {"SS_NoteSpin", "SS_NoteBounce", "SS_NoteRing", "SS_NoteSway", "SS_NoteFountain"}},
        {{4, 0, 1, 3, 2}, {"SS_NoteRing", "SS_NoteSpin", "SS_NoteBounce", "SS_NoteFountain", "SS_NoteSway"}},
        {{2, 3, 0, 4, 1}, {"SS_NoteRing", "SS_NoteFountain", "SS_NoteSway", "SS_NoteSpin", "SS_NoteBounce"}},
    };
    std::vector<std::string> shown;
    for (const Sighting& s : tiles)
        shown.push_back(s.note);
    EXPECT_TRUE(std::count(level1.begin(), level1.end(), std::make_pair(order, shown)) == 1);

    ASSERT_EQ(run.seen.size(), 6u);
    const Sighting& final = run.seen.back();
    EXPECT_EQ(final.tile, -1);
    EXPECT_NEAR(final.at - start, 7.0, 0.05);
    EXPECT_TRUE(final.note == shown[1] || final.note == shown[2]) << "the stand repeats the second or third";
}

TEST(SimonSaysRoom, OnlyACubeCarriedOutOfTheGateStartsAWave) {
    RoomRun run;
    // Empty-handed through the gate and back: nothing.
    run.walkTo(1.0f, 5.0f);
    run.walkTo(1.0f, 13.5f);
    run.walkTo(1.0f, 9.0f);
    run.wait(1.5);
    EXPECT_FALSE(run.player->pausePlayer);
    EXPECT_TRUE(run.seen.empty());
    // Carried into the gate and back out the way it came: a wave all the same.
    run.liftCube();
    run.walkTo(0, 10.9f, 0.1f);
    EXPECT_FALSE(run.player->pausePlayer);
    run.walkTo(0, 8.0f, 0.3f);
    run.wait(0.1);
    EXPECT_TRUE(run.player->pausePlayer);
    run.wait(7.5);
    EXPECT_EQ(run.onTiles().size(), 5u);
}

TEST(SimonSaysRoom, ThreeRightAnswersLightTheMarksOneByOneAndBringTheDreamCatcher) {
    RoomRun run;
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave + 1));
        run.liftCube();
        run.showWave();
        const int answer = run.answerSeen();
        ASSERT_GE(answer, 0) << run.seen.size() << " effects seen";
        run.dropOn(answer);
        EXPECT_EQ(run.count("got it right"), wave + 1);
        if (wave < 2) {
            EXPECT_EQ(run.marks(), wave == 0 ? "100" : "110");
            run.wait(4.0);
            EXPECT_TRUE(run.cubeHome()) << "sent back to its pad";
        }
    }
    EXPECT_EQ(run.marks(), "111") << "the display completes";
    EXPECT_EQ(run.object("SimonSaysArea/ReturnPoint/SS_DreamCatcher"), nullptr);
    run.wait(2.0);
    EXPECT_NE(run.object("SimonSaysArea/ReturnPoint/SS_DreamCatcher"), nullptr)
        << "2 s after the last answer";
    EXPECT_EQ(run.marks(), "000") << "then clears";
    EXPECT_EQ(run.cube().getComponent<Collider>(), nullptr) << "the cube is spent";
    EXPECT_EQ(run.count("missed"), 0);
    EXPECT_TRUE(run.problems().empty());
}

TEST(SimonSaysRoom, AWrongTileTakesAMarkBackAndSendsTheCubeHome) {
    RoomRun run;
    // A miss at the first level: nothing to take back, the cube comes home all the same.
    run.liftCube();
    run.showWave();
    const int first = run.onTiles().front().tile; // shown first: never the answer
    run.dropOn(first);
    EXPECT_EQ(run.count("missed"), 1);
    EXPECT_EQ(run.marks(), "000");
    run.wait(1.0);
    EXPECT_FALSE(run.cubeHome()) << "still on the tile in its sparks";
    run.wait(3.0);
    EXPECT_TRUE(run.cubeHome());

    // Right once, then wrong: back to no marks.
    run.liftCube();
    run.showWave();
    ASSERT_GE(run.answerSeen(), 0) << run.seen.size() << " effects seen";
    run.dropOn(run.answerSeen());
    EXPECT_EQ(run.marks(), "100");
    run.wait(4.0);
    run.liftCube();
    run.showWave();
    run.dropOn(run.onTiles().front().tile);
    EXPECT_EQ(run.count("missed"), 2);
    EXPECT_EQ(run.marks(), "000");
    run.wait(4.0);
    EXPECT_TRUE(run.cubeHome());
}
