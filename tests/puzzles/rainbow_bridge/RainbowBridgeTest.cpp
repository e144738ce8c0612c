// The rainbow bridge of Rainbow valley, crossed the way a player would: by the pips on the tiles
// and the lamps on the far arch, never by asking the bridge which colour is next.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "puzzles/rainbow_bridge/RainbowBridge.h"
#include "puzzles/rainbow_bridge/ValleyRun.h"

namespace lv {
namespace {

using test::SeenTile;
using test::ValleyRun;

constexpr float kGapHalf = 1.15f; // from a row's middle to the plain deck before or after it

// Rows of one run, south to north, each with its three tiles.
std::vector<std::vector<SeenTile>> rowsOf(const std::vector<SeenTile>& tiles) {
    std::map<int, std::vector<SeenTile>> byZ;
    for (const SeenTile& t : tiles)
        byZ[int(std::lround(t.position.z * 10))].push_back(t);
    std::vector<std::vector<SeenTile>> rows;
    for (auto& [z, row] : byZ)
        rows.push_back(row);
    return rows;
}

// A player who counts the glowing lamps and steps on the tile with one pip more (red after
// purple, or when no lamp glows). Stops on the plain deck after each row; returns the lamps seen
// after each step.
struct Crossing {
    std::vector<int> lampsAfterStep;
    bool reachedEveryRow = true;
};

Crossing crossRun(ValleyRun& v, const std::vector<std::vector<SeenTile>>& rows) {
    Crossing c;
    for (const std::vector<SeenTile>& row : rows) {
        v.run.runFor(0.5); // let the lamps settle before reading them
        const int want = v.litLamps() % 7 + 1;
        const SeenTile* choice = nullptr;
        for (const SeenTile& t : row)
            if (t.pips == want) choice = &t;
        if (!choice) {
            ADD_FAILURE() << "no tile with " << want << " pips in the row at z " << row[0].position.z;
            c.reachedEveryRow = false;
            return c;
        }
        const float x = choice->position.x, z = choice->position.z;
        c.reachedEveryRow &= v.walkTo(x, z - kGapHalf) && v.walkTo(x, z + kGapHalf);
        v.run.runFor(0.5);
        c.lampsAfterStep.push_back(v.litLamps());
    }
    return c;
}

TEST(RainbowBridge, SafeColoursAreTheLastOneAndTheNext) {
    using C = RainbowBridge::Colors;
    struct Case {
        const char* name;
        int lastStepped; // 7: nothing yet
        C tile;
        bool safe;
    };
    const Case cases[] = {
        {"first step on red", 7, C::Red, true},
        {"first step on orange", 7, C::Orange, false},
        {"first step on purple", 7, C::Purple, false},
        {"red again", 0, C::Red, true},
        {"orange after red", 0, C::Orange, true},
        {"yellow skips orange", 0, C::Yellow, false},
        {"back to yellow after green", 3, C::Yellow, false},
        {"indigo to purple", 5, C::Purple, true},
        {"red after purple", 6, C::Red, true},
        {"purple again", 6, C::Purple, true},
        {"orange after purple", 6, C::Orange, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RainbowBridge::isSafe(c.lastStepped, c.tile), c.safe) << c.name;
}

TEST(RainbowBridge, CrossedByPipsAndLampsLightsThemInOrderAndRingsTheEnd) {
    ValleyRun v;
    v.place(v.where("RainbowBridgeArea/StartPoint"));
    EXPECT_EQ(v.litLamps(), 0);

    const Crossing first = crossRun(v, rowsOf(v.tiles("RunA")));
    ASSERT_TRUE(first.reachedEveryRow);
    // Purple lights the seventh lamp; half a second later all seven still glow.
    EXPECT_EQ(first.lampsAfterStep, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    v.run.runFor(1.7);
    EXPECT_EQ(v.litLamps(), 0) << "two seconds after purple every lamp goes out";

    const Crossing second = crossRun(v, rowsOf(v.tiles("RunB")));
    ASSERT_TRUE(second.reachedEveryRow);
    EXPECT_EQ(second.lampsAfterStep, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 0) << "no wrong step on the way";
    EXPECT_EQ(v.run.count("state state Null"), 0);

    // Straight on into the end trigger, within the fade: the bells ring once.
    ASSERT_TRUE(v.walkTo(0, v.where("RainbowBridgeArea/BridgeEnd").z));
    EXPECT_EQ(v.run.count("state state Null"), 1);
    EXPECT_EQ(v.soundsStarted("RainbowBridgeEnd"), 1);
    EXPECT_EQ(v.litLamps(), 0);

    // Back out (short of the last row) and in again: the bridge is at rest, so nothing more.
    ASSERT_TRUE(v.walkTo(0, v.where("RainbowBridgeArea/BridgeEnd").z - 1.05f));
    ASSERT_TRUE(v.walkTo(0, v.where("RainbowBridgeArea/BridgeEnd").z));
    EXPECT_EQ(v.run.count("state state Null"), 1);
    EXPECT_EQ(v.soundsStarted("RainbowBridgeEnd"), 1);
    EXPECT_TRUE(v.run.problems().empty());
}

// Walks from the deck before `row` onto its tile with `pips` and lets the fall run its course.
void stepOnto(ValleyRun& v, const std::vector<SeenTile>& row, int pips) {
    for (const SeenTile& t : row)
        if (t.pips == pips) {
            ASSERT_TRUE(v.walkTo(t.position.x, t.position.z - kGapHalf));
            v.push(0, 1);
            v.run.runFor(0.35);
            v.release();
            return;
        }
    FAIL() << "no tile with " << pips << " pips";
}

int trapPips(const std::vector<SeenTile>& row, int right) {
    for (const SeenTile& t : row)
        if (t.pips != right) return t.pips;
    return 0;
}

TEST(RainbowBridge, WrongFirstStepDrawsThePlayerInAndPutsItBackAtTheStart) {
    ValleyRun v;
    const glm::vec3 start = v.where("RainbowBridgeArea/StartPoint");
    v.place(start);
    const auto rows = rowsOf(v.tiles("RunA"));
    stepOnto(v, rows[0], trapPips(rows[0], 1));
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 1);
    // While falling the player is drawn toward the tile's middle and the fall effect hangs over it.
    v.run.runFor(0.4);
    const auto& around = v.player().children();
    EXPECT_TRUE(std::any_of(around.begin(), around.end(),
                            [](const SceneObject* c) { return c->name() == "TeleportEffect"; }));
    EXPECT_GT(glm::length(v.at() - start), 1.5f);
    // About a hundred frames after the step it stands at the start again.
    v.run.runFor(1.4);
    EXPECT_LT(glm::length(glm::vec2(v.at().x - start.x, v.at().z - start.z)), 0.2f);
    EXPECT_EQ(v.litLamps(), 0);
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 1) << "one step, one fall";

    // From there red is the way again.
    stepOnto(v, rows[0], 1);
    v.run.runFor(1.0);
    EXPECT_EQ(v.litLamps(), 1);
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 1);
}

TEST(RainbowBridge, GoingBackAColourFallsAndTheSecondRunReturnsToTheMidPoint) {
    ValleyRun v;
    v.place(v.where("RainbowBridgeArea/StartPoint"));
    const auto rowsA = rowsOf(v.tiles("RunA"));
    ASSERT_TRUE(crossRun(v, rowsA).reachedEveryRow);
    v.run.runFor(2);

    // Second run: red, orange, then back onto... the row only offers traps besides yellow, so
    // step on one of them; the fall ends at the mid-way point, not the start.
    const auto rowsB = rowsOf(v.tiles("RunB"));
    const std::vector<std::vector<SeenTile>> firstTwo(rowsB.begin(), rowsB.begin() + 2);
    ASSERT_TRUE(crossRun(v, firstTwo).reachedEveryRow);
    EXPECT_EQ(v.litLamps(), 2);
    stepOnto(v, rowsB[2], trapPips(rowsB[2], 3));
    v.run.runFor(2);
    const glm::vec3 mid = v.where("RainbowBridgeArea/MidPoint");
    EXPECT_LT(glm::length(glm::vec2(v.at().x - mid.x, v.at().z - mid.z)), 0.2f);
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 1);
    EXPECT_EQ(v.litLamps(), 0);

    // The second run starts with red again from here and can be finished.
    const Crossing again = crossRun(v, rowsB);
    EXPECT_TRUE(again.reachedEveryRow);
    EXPECT_EQ(again.lampsAfterStep.back(), 7);
    EXPECT_EQ(v.soundsStarted("RainbowFall"), 1);
}

TEST(RainbowBridge, EndWithNothingSteppedOnStaysSilent) {
    ValleyRun v;
    const float endZ = v.where("RainbowBridgeArea/BridgeEnd").z;
    v.place({0, 0.55f, endZ + 1.4f});
    ASSERT_TRUE(v.walkTo(0, endZ - 0.3f));
    v.run.runFor(0.5);
    EXPECT_EQ(v.run.count("state state Null"), 0);
    EXPECT_EQ(v.soundsStarted("RainbowBridgeEnd"), 0);
}

} // namespace
} // namespace lv
