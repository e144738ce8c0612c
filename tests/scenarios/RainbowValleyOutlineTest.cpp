// Rainbow valley's outline: walked into every edge and corner, the player stays in the world, on
// its feet. And the valley can be walked from the start to the bridge and from the bridge to the
// tree along its path.
#include <gtest/gtest.h>

#include "puzzles/rainbow_bridge/ValleyRun.h"

namespace lv {
namespace {

using test::ValleyRun;

struct Edge {
    const char* name;
    glm::vec2 from; // x, z on the ground
    glm::vec2 push; // toward the edge
};

constexpr float kGapA1 = 89.9f; // plain deck between the first two rows of the bridge
constexpr float kMid = 104.9f;  // the bridge's mid-way platform

const Edge kEdges[] = {
    {"start meadow, south hedge", {0, -7}, {0, -1}},
    {"start meadow, west hedge", {-12, 0}, {-1, 0}},
    {"start meadow, east hedge", {12, 0}, {1, 0}},
    {"start meadow, south-west corner", {-12, -7}, {-0.7f, -0.7f}},
    {"start meadow, south-east corner", {12, -7}, {0.7f, -0.7f}},
    {"west side where the meadow meets the next area", {-12, 10}, {-1, 0}},
    {"east side where the meadow meets the next area", {12, 10}, {1, 0}},
    {"west side before the bridge", {-12, 84}, {-1, 0}},
    {"east side before the bridge", {12, 84}, {1, 0}},
    {"bridge landing, west cliff", {-12, 86}, {-1, 0}},
    {"bridge landing, east cliff", {12, 86}, {1, 0}},
    {"bridge landing, fence over the chasm", {9, 86}, {0, 1}},
    {"bridge landing, fence corner at the rail", {-5.5f, 86}, {0.4f, 1}},
    {"bridge deck, west rail", {-1, kGapA1}, {-1, 0}},
    {"bridge deck, east rail", {1, kGapA1}, {1, 0}},
    {"mid-way platform, west rail", {-1, kMid}, {-1, 0}},
    {"mid-way platform, east rail", {1, kMid}, {1, 0}},
    {"far landing, fence over the chasm", {-9, 124}, {0, -1}},
    {"far landing, fence corner at the rail", {5.5f, 124}, {-0.4f, -1}},
    {"far landing, west cliff", {-12, 124}, {-1, 0}},
    {"west side where the bridge meets the tree's meadow", {-12, 125}, {-1, 0}},
    {"tree meadow, west cliff", {-12, 140}, {-1, 0}},
    {"tree meadow, east cliff", {12, 140}, {1, 0}},
    {"tree meadow, north cliff", {6, 147}, {0, 1}},
    {"tree meadow, north-east corner", {12, 147}, {0.7f, 0.7f}},
    {"tree meadow, north-west corner", {-12, 147}, {-0.7f, 0.7f}},
};

TEST(RainbowValleyOutline, EveryEdgeHoldsThePlayerIn) {
    ValleyRun v;
    for (const Edge& e : kEdges) {
        v.place({e.from.x, 0.55f, e.from.y});
        v.pushFor(e.push.x, e.push.y, 2.0);
        const glm::vec3 p = v.at();
        EXPECT_GT(p.y, 0.3f) << e.name << ": fell";
        EXPECT_LT(std::abs(p.x), 14.8f) << e.name;
        EXPECT_GT(p.z, -9.8f) << e.name;
        EXPECT_LT(p.z, 149.8f) << e.name;
        // It got to the edge and was stopped there, not still walking in the open.
        EXPECT_GT(glm::length(glm::vec2(p.x, p.z) - e.from), 0.5f) << e.name << ": never moved";
    }
    EXPECT_EQ(v.run.count("ISINWATER"), 0);
    EXPECT_TRUE(v.run.problems().empty());
}

// The puzzles between are crossed by their own tests; this walks the ground the level adds.
TEST(RainbowValleyOutline, PathLeadsFromTheStartToTheFirstPuzzleAndFromTheLastToTheTree) {
    ValleyRun v;
    const glm::vec3 pad = v.where("MemoryBridgeArea/EntranceA");
    EXPECT_TRUE(v.walkTo(pad.x, pad.z, 12));
    EXPECT_GT(v.at().y, 0.3f);
    v.place({0, 0.55f, 124});
    EXPECT_TRUE(v.walkTo(0, v.where("Tree").z - 3, 8));
    EXPECT_GT(v.at().y, 0.3f);
}

} // namespace
} // namespace lv
