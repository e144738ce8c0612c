// Nobody leaves the music garden: the player is set down just inside every stretch of its border,
// at the seams between the areas and in the corners, and pushes outward for a while.
#include "finales/GardenRun.h"
#include "support/Outline.h"

namespace lv::test {
namespace {

class GardenBounds : public ::testing::TestWithParam<Edge> {};

TEST_P(GardenBounds, PushingOutwardKeepsThePlayerInTheWorld) {
    GardenRun run;
    expectOnTheGround(pushOutward(run, GetParam()), -14.9f, 14.9f, -9.9f, 149.9f);
    EXPECT_EQ(run.sceneIndex(), 5);
}

// Both sides of every area, and the seams where two areas meet.
INSTANTIATE_TEST_SUITE_P(Outline, GardenBounds,
                         ::testing::ValuesIn(outlineEdges(-8, 147,
                                                          {{"StartGarden", 0},
                                                           {"GardenToMelody", 10},
                                                           {"Melody", 25},
                                                           {"MelodyToPending", 40},
                                                           {"Pending", 70},
                                                           {"PendingToFog", 105},
                                                           {"Fog", 118},
                                                           {"FogToHorn", 130},
                                                           {"Horn", 140}})),
                         edgeName);

} // namespace
} // namespace lv::test
